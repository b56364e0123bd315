#include "engine/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>

namespace rn {
namespace {

constexpr std::size_t kGranule = 16;          // Bullet asks for 16-byte alignment
constexpr std::size_t kLargestPooled = 1024;  // a contact manifold is 880 bytes
constexpr std::size_t kClasses = kLargestPooled / kGranule;
// Before each pooled block, where Bullet's own blocks keep their start, the block's size class.
constexpr std::size_t kHeader = 16;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
};

// Plain statics with nothing to destroy: Bullet frees blocks until the program's very end.
SizeClass classes[kClasses];
std::mutex guard;
void* newestSlab = nullptr;  // each slab starts with the one made before it
char* cut = nullptr;
char* slabEnd = nullptr;
BulletMemoryUse use;

void*& Mark(void* block) {
    return static_cast<void**>(block)[-1];
}

SizeClass* ClassOf(void* mark) {
    const std::less<const void*> before;
    if (before(mark, &classes[0]) || !before(mark, &classes[kClasses])) {
        return nullptr;
    }
    return static_cast<SizeClass*>(mark);
}

// A new block of the class from the newest slab; called with the guard held.
void* Cut(std::size_t index) {
    const std::size_t slot = kHeader + (index + 1) * kGranule;
    if (!cut || static_cast<std::size_t>(slabEnd - cut) < slot) {
        void* slab = std::aligned_alloc(kGranule, kSlabBytes);
        if (!slab) {
            return nullptr;
        }
        *static_cast<void**>(slab) = newestSlab;
        newestSlab = slab;
        cut = static_cast<char*>(slab) + kGranule;
        slabEnd = static_cast<char*>(slab) + kSlabBytes;
        ++use.slabs;
    }
    void* block = cut + kHeader;
    cut += slot;
    Mark(block) = &classes[index];
    return block;
}

// Bullet's own layout: the C block's start just before the aligned block.
void* AllocateAsBulletDoes(std::size_t size, std::size_t alignment) {
    char* start = static_cast<char*>(std::calloc(size + sizeof(void*) + alignment - 1, 1));
    if (!start) {
        return nullptr;
    }
    const std::uintptr_t after = reinterpret_cast<std::uintptr_t>(start + sizeof(void*));
    void* block =
        start + ((after + alignment - 1) / alignment * alignment - reinterpret_cast<std::uintptr_t>(start));
    Mark(block) = start;
    return block;
}

void* Allocate(std::size_t size, int alignment) {
    const std::size_t align = alignment > 0 ? static_cast<std::size_t>(alignment) : 1;
    if (size == 0 || size > kLargestPooled || align > kGranule) {
        return AllocateAsBulletDoes(size, align);
    }
    const std::size_t index = (size - 1) / kGranule;
    void* block = nullptr;
    {
        const std::lock_guard lock(guard);
        if (FreeBlock* reused = classes[index].free) {
            classes[index].free = reused->next;
            --use.freeBlocks;
            block = reused;
        } else {
            block = Cut(index);
        }
    }
    if (block) {
        std::memset(block, 0, size);  // as Bullet's own allocator leaves it
    }
    return block;
}

void Free(void* block) {
    if (!block) {
        return;
    }
    SizeClass* sizeClass = ClassOf(Mark(block));
    if (!sizeClass) {
        std::free(Mark(block));
        return;
    }
    const std::lock_guard lock(guard);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sizeClass->free;
    sizeClass->free = freed;
    ++use.freeBlocks;
}

}  // namespace

void UseRecyclingBulletMemory() {
    btAlignedAllocSetCustomAligned(Allocate, Free);
}

BulletMemoryUse CurrentBulletMemoryUse() {
    const std::lock_guard lock(guard);
    return use;
}

}  // namespace rn
