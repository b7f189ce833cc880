/*
 * Gives each tracked object a slot in a shared table; slot index and generation together form its
 * handle. Destruction raises the slot's generation, so old handles no longer match and read as
 * null, even once another object has the slot.
 */
#include "engine/base/Ref.h"

#include <vector>

#include "engine/base/Census.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr Handle::Slot kEmptySlot{nullptr, 0};

struct SlotTable {
    std::vector<Handle::Slot> slots{kEmptySlot};
    std::vector<std::uint32_t> unused;
};

SlotTable& slotTable() {
    static SlotTable table;
    return table;
}

}  // namespace

// Points at a valid slot from the start, so an empty handle can be read before the first object
// exists.
const Handle::Slot* Handle::slots = &kEmptySlot;

Tracked::Tracked() {
    SlotTable& table = slotTable();
    if (table.unused.empty()) {
        table.unused.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.push_back(kEmptySlot);
        // Growing the vector may move its slots, and handles read them through this pointer.
        Handle::slots = table.slots.data();
    }
    handle_.index = table.unused.back();
    table.unused.pop_back();
    table.slots[handle_.index].target = this;
    handle_.generation = table.slots[handle_.index].generation;
    ++census.tracked;
}

Tracked::~Tracked() {
    SlotTable& table = slotTable();
    table.slots[handle_.index] = {nullptr, handle_.generation + 1};
    table.unused.push_back(handle_.index);
    --census.tracked;
}

void failOnEmptyRef(const std::type_info& pointerType) {
    fatal("an empty reference was used as {}", readableName(pointerType));
}

}  // namespace engine
