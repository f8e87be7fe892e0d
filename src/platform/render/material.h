#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/render/texture.h"

namespace render {

/// How a surface meets what lies behind it.
enum class Blend { Opaque, Transparent, Additive };

/// One of a mesh's own colours, and what a material draws in its place.
struct ColorSwap {
    Color from;
    Color to;
    DESCRIBED_DATA(ColorSwap);
};

/// How a surface looks: the mesh's own colours times `color` times `texture`. A change shows on all its users.
class Material : public Asset {
public:
    /// Named slots and keywords are kept and read back; only `texture` is drawn.
    void setTexture(const std::string& slot, Shared<Texture> picture) { slots_[slot] = std::move(picture); }
    Shared<Texture> textureIn(const std::string& slot) const;
    void enableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    bool hasKeyword(const std::string& keyword) const { return keywords_.contains(keyword); }

    /// What it draws for one of the mesh's own colours.
    Color swapped(Color own) const;

    Color color;
    List<ColorSwap> swaps;  ///< Dresses one mesh in other colours.
    Shared<Texture> texture;
    Vec2 tiling{1, 1};
    Vec2 offset;                      ///< Added to the texture coordinates, after `tiling`.
    Color emission = colors::kBlack;  ///< Added whatever the light.
    float shine = 0;                  ///< Strength of the sun's highlight and the sky's sheen, 0..1.
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool doubleSided = false;

private:
    std::map<std::string, Shared<Texture>> slots_;
    std::set<std::string> keywords_;
    DESCRIBED_DATA(Material);
};

}  // namespace render
