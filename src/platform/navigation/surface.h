#pragma once

#include <memory>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/layers.h"

namespace nav {

class TiledMesh;

/// Makes the static colliders inside a box walkable ground for agents. Nothing is baked until someone walks there.
class Surface : public Component {
public:
    Vec3 center;             ///< From the object's position, along the world's axes.
    Vec3 size{200, 8, 200};  ///< Floors above the box, such as roofs, are not walkable.
    LayerMask layers = LayerMask::all();

    Bounds area() const { return Bounds::around(object().position() + center, size); }
    /// Only while it is running.
    TiledMesh& mesh() const { return *mesh_; }
    /// How much of the ground has been baked so far.
    int bakedTiles() const;

private:
    void onLoaded() override;
    void onEnable() override;
    void onDisable() override;

    std::shared_ptr<TiledMesh> mesh_;
    DESCRIBED(Surface);
};

/// The walkable point nearest to `point`, if there is one within `reach`.
std::optional<Vec3> sample(Vec3 point, float reach);
/// The box round all walkable ground; empty when the scene has none.
Bounds bounds();

}  // namespace nav
