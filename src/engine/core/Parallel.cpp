#include "engine/core/Parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace rn {

bool HasWorkerThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

unsigned UsableCpuCount() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    }
    // A mask larger than cpu_set_t (over 1024 processors) cannot be read this way.
    return std::max(1u, std::thread::hardware_concurrency());
}

void RunInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            jobs[job]();
        }
    };
    const std::size_t cores = HasWorkerThreads() ? UsableCpuCount() : 1;
    const std::size_t workers = std::clamp<std::size_t>(cores, 1, std::max<std::size_t>(jobs.size(), 1));
    // Plain threads joined by hand: the browser build's libc++ 13 has no std::jthread.
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < workers; ++i) {
        helpers.emplace_back(work);
    }
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

}  // namespace rn
