#pragma once

#include <optional>

#include "platform/render/shapes/shape.h"

namespace render {

/// A shape that works out its own facets, once, however many groups use it.
class Primitive : public Shape {
protected:
    virtual Facets form() const = 0;

private:
    void addForm(Facets& facets) const final;
    mutable std::optional<Facets> form_;
};

/// A box round its origin, with cut edges and a top that may be smaller or shifted.
class Box : public Primitive {
public:
    Vec3 size{1};
    float bevel = 0;
    Vec2 taper{1};  ///< The top's size along x and z as a share of the bottom's.
    Vec2 lean{0};   ///< The top's shift along x and z.

private:
    Facets form() const override;
    DESCRIBED_DATA(Box);
};

/// A profile turned about the y axis. The ends are closed, unless the profile ends where it began.
class Lathe : public Primitive {
public:
    List<Vec2> profile;  ///< Radius and height.
    int sides = 10;

private:
    Facets form() const override;
    DESCRIBED_DATA(Lathe);
};

/// An outline in x and y, given depth along z on both sides of the origin.
class Extrusion : public Primitive {
public:
    List<Vec2> outline;
    float depth = 1;
    float bevel = 0;

private:
    Facets form() const override;
    DESCRIBED_DATA(Extrusion);
};

/// A closed skin over a row of rings.
class Loft : public Primitive {
public:
    List<Vec3> points;  ///< Ring after ring.
    int ringSize = 4;

private:
    Facets form() const override;
    DESCRIBED_DATA(Loft);
};

/// One flat face, seen from where its points run clockwise.
class Face : public Primitive {
public:
    List<Vec3> points;
    bool twoSided = false;

private:
    Facets form() const override;
    DESCRIBED_DATA(Face);
};

}  // namespace render
