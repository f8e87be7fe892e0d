/*
 * Finds what replaces a mesh's colour and which texture a named slot holds. Without a match, the
 * colour stays as it is and the slot gives an empty pointer.
 */
#include "platform/render/material.h"

#include <algorithm>

RECORD(render::ColorSwap) { FIELDS(from, to); }

ASSET(render::Material, Asset) {
    FIELDS(color, swaps, texture, tiling, offset, emission, shine, blend, unlit, doubleSided);
}

namespace render {

Color Material::swapped(Color own) const {
    // Colours must match exactly, and the first of several entries for one colour wins.
    const auto found = std::ranges::find(swaps, own, &ColorSwap::from);
    return found == swaps.end() ? own : found->to;
}

Shared<Texture> Material::textureIn(const std::string& slot) const {
    const auto found = slots_.find(slot);
    return found == slots_.end() ? Shared<Texture>() : found->second;
}

}  // namespace render
