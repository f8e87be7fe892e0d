/*
 * Keeps the name and the collision mask of each layer in one table, and turns names into indexes
 * and masks. Lookups by index pass through one range check that raises an error.
 */
#include "platform/core/layers.h"

#include <fmt/core.h>

#include <array>

#include "platform/core/class_wide.h"
#include "platform/core/error.h"

namespace layers {
namespace {

/// What is known of one layer.
struct Layer {
    std::string name;
    // A layer meets all others until `setColliding` says otherwise.
    LayerMask colliding = LayerMask::all();
};

ClassWide<std::array<Layer, kCount>> table;

Layer& at(int layer) {
    if (layer < 0 || layer >= kCount) raiseOutOfRange(layer, kCount);
    return (*table)[layer];
}

void include(LayerMask& mask, int layer, bool included) {
    // Taking layer 5 out of a mask with bits 33 clears the bit worth 32 and leaves 1.
    mask = included ? mask | LayerMask::only(layer) : mask & ~LayerMask::only(layer);
}

}  // namespace

int index(std::string_view name) {
    // An empty name skips the loop and raises the error; otherwise it would match the first layer
    // without a name.
    for (int layer = 0; layer < kCount && !name.empty(); ++layer) {
        if (at(layer).name == name) return layer;
    }
    raiseError(fmt::format("unknown layer \"{}\"", name));
}

const std::string& name(int layer) { return at(layer).name; }

LayerMask collidingWith(int layer) { return at(layer).colliding; }

void setColliding(int first, int second, bool colliding) {
    Layer& one = at(first);
    // Both layers are looked up before either mask changes, so a bad index leaves the table as it
    // was.
    Layer& other = at(second);
    include(one.colliding, second, colliding);
    include(other.colliding, first, colliding);
}

void define(int layer, std::string name) { at(layer).name = std::move(name); }

}  // namespace layers

LayerMask LayerMask::of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | only(layers::index(name));
    return mask;
}
