#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace detail {

/// Where a cast to one target type leads from each concrete class met so far: how far the target lies from the
/// start of the object, or that the class is not one.
class CastCache {
public:
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN + 1;

    std::ptrdiff_t find(const std::type_info& type) const {
        if (slots_.empty()) return kUnknown;
        for (std::size_t at = placeOf(type);; at = (at + 1) & (slots_.size() - 1)) {
            if (slots_[at].type == &type) return slots_[at].offset;
            if (slots_[at].type == nullptr) return kUnknown;
        }
    }
    void add(const std::type_info& type, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };

    std::size_t placeOf(const std::type_info& type) const {
        constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ULL;
        constexpr int kBits = 64;
        const auto key = reinterpret_cast<std::uintptr_t>(&type) * kSpread;
        return static_cast<std::size_t>(key >> (kBits - shift_));
    }
    void insert(const Slot& slot);

    std::vector<Slot> slots_;  ///< Open addressing; at most half full, and a power of two long.
    int shift_ = 0;            ///< The size's power of two.
    std::size_t used_ = 0;
};

}  // namespace detail

/// `dynamic_cast<T*>(from)`, remembered for each concrete class: the lookups of components by type and interface
/// run many times a frame, and a failed `dynamic_cast` walks the whole class tree, comparing names.
template <class T, class From>
T* cachedCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (from == nullptr) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    thread_local detail::CastCache cache;
    const std::type_info& type = typeid(*from);
    const std::ptrdiff_t offset = cache.find(type);
    if (offset == detail::CastCache::kUnknown) {
        T* cast = dynamic_cast<T*>(from);
        cache.add(type, cast == nullptr ? detail::CastCache::kNotOne
                                        : reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(from));
        return cast;
    }
    return offset == detail::CastCache::kNotOne ? nullptr
                                                : reinterpret_cast<T*>(reinterpret_cast<Byte*>(from) + offset);
}
