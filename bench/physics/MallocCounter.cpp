/*
 * Puts wrappers in front of the C allocation functions, which count a call while counting is on
 * and then pass it to glibc. The switch and the total are shared by the whole process, so calls
 * from all threads count. The total is never set back, so a caller subtracts the value it read
 * before.
 */
#include "MallocCounter.h"

#include <atomic>

// glibc's own entry points, which the wrappers below forward to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> mallocs{0};

// Must not allocate, or it would call itself through malloc. Relaxed order is enough, as no other
// data depends on the number.
void Count() {
    if (counting.load(std::memory_order_relaxed)) {
        mallocs.fetch_add(1, std::memory_order_relaxed);
    }
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
    Count();
    return __libc_realloc(memory, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    Count();
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : 12;  // ENOMEM
}

}  // extern "C"

namespace rn::bench {

void CountMallocs(bool on) {
    counting.store(on, std::memory_order_relaxed);
}

std::size_t CountedMallocs() {
    return mallocs.load(std::memory_order_relaxed);
}

}  // namespace rn::bench
