#include "platform/core/ref.h"

namespace detail {
namespace {

Slot emptySlot;

/// The slots of all entities. It outlives each app, so a reference kept from an earlier one stays absent.
struct SlotTable {
    std::vector<Slot> all{Slot{}};
    std::vector<std::uint32_t> vacant;
};

SlotTable& table() {
    static SlotTable instance;
    return instance;
}

}  // namespace

Slot* slots = &emptySlot;

}  // namespace detail

Entity::Entity() {
    auto& [all, vacant] = detail::table();
    if (vacant.empty()) {
        vacant.push_back(static_cast<std::uint32_t>(all.size()));
        all.emplace_back();
        detail::slots = all.data();
    }
    const std::uint32_t index = vacant.back();
    vacant.pop_back();
    all[index].entity = this;
    handle_ = {index, all[index].generation};
}

Entity::~Entity() { retire(); }

void Entity::retire() {
    if (!exists()) return;
    detail::slots[handle_.slot] = {nullptr, handle_.generation + 1};
    detail::table().vacant.push_back(handle_.slot);
}
