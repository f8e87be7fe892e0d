#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/describe.h"

namespace render {

struct PreparedMesh;

/// Triangles. Each vertex list but `positions` is empty or as long as `positions`.
struct Geometry {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< Worked out from the triangles when empty.
    std::vector<Color> colors;  ///< White when empty.
    std::vector<Vec2> uvs;      ///< (0, 0) is the top left of the texture.
    std::vector<float> glow;    ///< 0 is lit as usual; 1 keeps its full colour in any light.
    /// Three for each triangle (a, b, c), whose front is the side that cross(b - a, c - a) points to.
    std::vector<std::uint32_t> indices;
    /// Where in `indices` the triangles of material slots 1, 2, ... begin; empty when all are in slot 0.
    std::vector<std::uint32_t> slotStarts;
};

/// A shape. A derived asset makes its triangles in `build`; a plain one is given them at run time.
class Mesh : public Asset {
public:
    /// Built on first use. A built mesh lets go of it once it is prepared, and builds it again if asked.
    const Geometry& geometry() const;
    /// Raises an error when the lists do not fit each other.
    void setGeometry(Geometry geometry);
    const Bounds& bounds() const;

    /// The form in which it is drawn.
    const PreparedMesh& prepared() const;

protected:
    virtual void build(Geometry& /*geometry*/) const {}

private:
    void adopt(Geometry geometry) const;

    mutable std::optional<Geometry> geometry_;
    mutable std::optional<Bounds> bounds_;
    mutable bool rebuildable_ = false;  ///< The geometry came from `build`, which can make it again.
    mutable std::shared_ptr<const PreparedMesh> prepared_;
    DESCRIBED_DATA(Mesh);
};

}  // namespace render
