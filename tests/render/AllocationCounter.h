#pragma once

namespace rn::test {

// Counts the C++ heap allocations of this test program while it lives (one at a time).
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    int count() const;
};

}  // namespace rn::test
