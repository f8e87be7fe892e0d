#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// A set of layers. Content writes a list of names, "all", or { except = { names } }.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0U}; }
    static constexpr LayerMask only(int layer) { return {1U << layer}; }
    static LayerMask of(std::initializer_list<std::string_view> names);

    constexpr bool has(int layer) const { return (bits >> layer & 1U) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The 32 layers, as content/layers.lua names them.
namespace layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRay = 2;  ///< Skipped by queries that give no mask.
inline constexpr int kInterface = 5;

/// Raises an error for an unknown name.
int index(std::string_view name);
const std::string& name(int layer);
/// The layers whose colliders meet those of `layer`.
LayerMask collidingWith(int layer);
void setColliding(int first, int second, bool colliding);
void define(int layer, std::string name);

}  // namespace layers
