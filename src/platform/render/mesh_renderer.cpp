/*
 * Keeps an enabled renderer on the stage and answers for its bounds and materials. Loading moves a
 * single `material` into `materials`, so the lookup reads only the list.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/stage.h"

COMPONENT(render::MeshRenderer, render::Renderer) {
    FIELDS(mesh, material, materials, tint, castShadows, drawDistance);
}

namespace render {

void MeshRenderer::onLoaded() {
    if (!material) return;
    if (!materials.empty()) raiseError("give either material or materials");
    materials.push_back(std::exchange(material, nullptr));
}

void MeshRenderer::onEnable() { stage().add(*this); }

void MeshRenderer::onDisable() { stage().remove(*this); }

Bounds MeshRenderer::bounds() const {
    return mesh ? mesh->bounds().transformed(object().worldMatrix()) : Renderer::bounds();
}

const Material& MeshRenderer::materialOf(int slot) const {
    static const Material plain;
    if (materials.has(slot) && materials[slot]) return *materials[slot];
    // An empty slot 2 asks for slot 0, and an empty slot 0 ends the recursion with `plain`.
    return slot == 0 ? plain : materialOf(0);
}

void MeshRenderer::setMaterial(Shared<Material> replacement, int slot) {
    // Setting slot 2 of an empty list makes three entries.
    if (slot >= materials.count()) materials.resize(slot + 1);
    materials[slot] = std::move(replacement);
}

}  // namespace render
