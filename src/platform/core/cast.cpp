/*
 * Fills the hash table that `cachedCast` searches, growing it before it gets more than half full.
 */
#include "platform/core/cast.h"

#include <utility>

namespace detail {

void CastCache::add(const std::type_info& type, std::ptrdiff_t offset) {
    // The first entry makes 16 slots; the ninth, as 18 > 16, makes 32. Free slots are what ends a
    // search.
    if ((used_ + 1) * 2 > slots_.size()) {
        constexpr int kFirstShift = 4;
        std::vector<Slot> old = std::exchange(slots_, {});
        shift_ = old.empty() ? kFirstShift : shift_ + 1;
        slots_.resize(std::size_t{1} << shift_);
        // Places depend on `shift_`, so each entry is placed anew.
        for (const Slot& slot : old) {
            if (slot.type != nullptr) insert(slot);
        }
    }
    insert({&type, offset});
    ++used_;
}

void CastCache::insert(const Slot& slot) {
    std::size_t at = placeOf(*slot.type);
    while (slots_[at].type != nullptr) at = (at + 1) & (slots_.size() - 1);
    slots_[at] = slot;
}

}  // namespace detail
