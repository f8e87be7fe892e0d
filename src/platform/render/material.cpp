#include "platform/render/material.h"

ASSET(render::Material, Asset) { FIELDS(color, texture, tiling, offset, emission, shine, blend, unlit, doubleSided); }

namespace render {

Shared<Texture> Material::textureIn(const std::string& slot) const {
    const auto found = slots_.find(slot);
    return found == slots_.end() ? Shared<Texture>() : found->second;
}

}  // namespace render
