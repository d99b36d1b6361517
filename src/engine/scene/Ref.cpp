/*
 * Gives each entity an identity made of a slot and a generation, so that a Ref can tell a
 * destroyed entity from a later one in the same slot. Construction takes a free slot, destruction
 * releases it, and Resolve compares generations. Type names are shortened here for error messages.
 */
#include "engine/scene/Ref.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "base/Error.h"

namespace vx {
namespace {

struct Slot {
    Entity* entity = nullptr;
    // Starts at 1, as generation 0 marks an empty identity.
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
};

// Never destroyed: entities held by static variables may outlive any other static.
SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

Entity::Entity() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[table.free.back()];
    slot.entity = this;
    _id = {table.free.back(), slot.generation};
    table.free.pop_back();
}

Entity::~Entity() {
    // After the entity {3, 1} is gone, slot 3 holds generation 2: the old identity resolves to
    // null and the slot's next entity is {3, 2}.
    Table().slots[_id.slot] = {nullptr, _id.generation + 1};
    Table().free.push_back(_id.slot);
}

Entity* Entity::Resolve(EntityId id) {
    if (id.generation == 0) return nullptr;
    const Slot& slot = Table().slots[id.slot];
    return slot.generation == id.generation ? slot.entity : nullptr;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    const std::string name = spelt ? spelt.get() : type.name();
    // Searches back from the first '<', so colons inside template arguments do not count.
    const std::size_t scope = name.rfind(':', name.find('<'));
    return name.substr(scope == std::string::npos ? 0 : scope + 1);
}

void detail::FailEmptyRef(const std::type_info& pointerType) {
    const std::string name = TypeName(pointerType);
    // The type passed is a pointer, so the last character cut off is its '*'.
    Fail("used an empty reference to {}", name.substr(0, name.size() - 1));
}

}  // namespace vx
