/*
 * Replaces the plain global operator new and delete so that allocations can be counted while an
 * AllocationCounter lives. The replaced new forms all go through CountedAllocation, which raises a
 * shared counter only while the counting flag is set; the constructor zeroes the counter and sets
 * the flag, and the destructor clears it. This state is global, so allocations on other threads
 * count as well.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<int> allocations{0};

void* CountedAllocation(std::size_t size) noexcept {
    if (counting) {
        ++allocations;
    }
    // malloc(0) may return null, which the throwing form would take for a failure, so one byte is
    // requested instead.
    return std::malloc(size ? size : 1);
}

void* CountedAllocationOrThrow(std::size_t size) {
    if (void* memory = CountedAllocation(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

// Every plain form is replaced, so whatever library allocates here frees through the same pair
// (the aligned forms stay the library's own, as a consistent pair too).
void* operator new(std::size_t size) {
    return CountedAllocationOrThrow(size);
}
void* operator new[](std::size_t size) {
    return CountedAllocationOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocation(size);
}
// Releases are not counted, and free() accepts null, as delete must.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace rn::test {

AllocationCounter::AllocationCounter() {
    allocations = 0;
    counting = true;
}

AllocationCounter::~AllocationCounter() {
    counting = false;
}

int AllocationCounter::count() const {
    return allocations;
}

}  // namespace rn::test
