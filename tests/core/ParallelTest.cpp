#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

#include "engine/core/Parallel.h"

namespace rn::test {
namespace {

// The count follows the affinity mask, not the machine: a process pinned to one processor
// gets one worker, however many the machine has.
TEST(UsableCpus, FollowTheAffinityMaskNotTheMachine) {
    cpu_set_t before;
    CPU_ZERO(&before);
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(UsableCpuCount(), static_cast<unsigned>(CPU_COUNT(&before)));

    int first = 0;
    while (!CPU_ISSET(first, &before)) {
        ++first;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned pinned = UsableCpuCount();
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(pinned, 1u);
}

}  // namespace
}  // namespace rn::test
