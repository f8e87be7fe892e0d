#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace render {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;

    /// A slot that has none is drawn with the material of slot 0, and without that lit in the mesh's own colours.
    const Material& materialOf(int slot) const;
    /// Grows the list as needed.
    void setMaterial(Shared<Material> replacement, int slot = 0);

    Shared<Mesh> mesh;
    List<Shared<Material>> materials;  ///< By slot.
    Color tint;                        ///< Multiplies the colours of this renderer alone.
    bool castShadows = true;
    float drawDistance = 0;  ///< Left out when the camera is farther than this from its bounds; 0 for no limit.

protected:
    void onLoaded() override;
    void onEnable() override;
    void onDisable() override;

private:
    Shared<Material> material;  ///< Content's short form of a list of one; moved there on loading.
    DESCRIBED(MeshRenderer);
};

}  // namespace render
