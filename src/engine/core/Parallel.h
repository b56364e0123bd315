#pragma once

#include <functional>
#include <future>
#include <type_traits>
#include <utility>
#include <vector>

namespace rn {

// Whether this build may start threads. The browser build has none: a page with threads needs
// cross-origin isolation, and measured there it was slower.
bool HasWorkerThreads();

// The processors this process may run on: its affinity mask, which a container, `taskset` or a
// shared build machine may make far fewer than the machine has. At least one.
unsigned UsableCpuCount();

// Runs independent jobs on the processors this process may use (one after another where there
// are no threads) and returns when all are done.
void RunInParallel(const std::vector<std::function<void()>>& jobs);

// Starts work on a thread of its own; without threads it runs when the result is first asked for.
template <typename Work>
std::future<std::invoke_result_t<Work>> StartInBackground(Work work) {
    return std::async(HasWorkerThreads() ? std::launch::async : std::launch::deferred, std::move(work));
}

}  // namespace rn
