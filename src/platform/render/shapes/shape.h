#pragma once

#include <string>

#include "platform/render/mesh.h"
#include "platform/render/shapes/facets.h"

namespace render {

/// A flat-shaded, vertex-coloured mesh made from a few numbers. Its form is scaled, turned, moved, copied and then
/// mirrored; a group merges many into one.
class Shape : public Mesh {
public:
    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    Color color{0, 0, 0, 0};  ///< Goes to every facet that has no colour yet. Left out, an outer group decides.
    float glow = 0;           ///< 1 shines at full colour whatever the light.
    std::string mirror;       ///< Axes across which the shape is doubled, such as "x" or "xz".
    int copies = 1;
    Vec3 step{0};           ///< How far each copy lies from the one before.
    Vec3 spin{0};           ///< How much further each copy is turned about the origin.
    float rough = 0;        ///< Moves each corner by up to this much, for rocks and foliage.
    float mottle = 0;       ///< Varies the brightness of each facet by up to this share.
    bool baseless = false;  ///< Leaves out the facets that face straight down.
    int slot = -1;          ///< The material slot of every facet that has none yet. Left out, an outer group decides.

    /// Appends the finished facets.
    void addTo(Facets& facets) const;

protected:
    /// Appends the facets of the bare form, before any of the fields above apply.
    virtual void addForm(Facets& facets) const = 0;

private:
    void build(Geometry& geometry) const override;
    void place(std::span<Facet> form) const;
    void paint(std::span<Facet> form) const;
    void repeat(Facets& facets, size_t first) const;
    void reflect(Facets& facets, size_t first) const;
    DESCRIBED_DATA(Shape);
};

/// Several shapes as one.
class Group : public Shape {
public:
    List<Shared<Shape>> parts;

private:
    void addForm(Facets& facets) const override;
    DESCRIBED_DATA(Group);
};

}  // namespace render
