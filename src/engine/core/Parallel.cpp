#include "engine/core/Parallel.h"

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

void RunInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            jobs[job]();
        }
    };
    const std::size_t cores = HasWorkerThreads() ? std::thread::hardware_concurrency() : 1;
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
