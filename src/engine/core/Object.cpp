#include "engine/core/Object.h"

#include <vector>

namespace rn {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

// Never destroyed: objects still alive at exit (a world built before the first object) are
// destroyed after every function's static, and each one still writes its slot back here.
SlotTable& Table() {
    static SlotTable* table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    if (table.freeSlots.empty()) {
        slot_ = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({});
    } else {
        slot_ = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    Slot& slot = table.slots[slot_];
    slot.object = this;
    generation_ = slot.generation;
    ++table.live;
}

Object::~Object() {
    SlotTable& table = Table();
    Slot& slot = table.slots[slot_];
    slot.object = nullptr;
    // A handle to slot 3, generation 0 stops matching once this makes it 1, even after a new
    // object moves into slot 3.
    ++slot.generation;
    table.freeSlots.push_back(slot_);
    --table.live;
}

Object* Object::Lookup(std::uint32_t slot, std::uint32_t generation) {
    const SlotTable& table = Table();
    if (slot >= table.slots.size()) {
        return nullptr;
    }
    const Slot& entry = table.slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

std::size_t Object::LiveCount() {
    return Table().live;
}

}  // namespace rn
