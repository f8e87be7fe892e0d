/*
 * Renders a posed model into a texture. `shoot` first lets `frame` place the camera from the
 * model's first pose, then poses the model again for the wanted moment and sends it through the
 * scene pass: gather, begin the view, submit, finish the texture. `develop` uses it for a still,
 * with the picture as its own target.
 */
#include "platform/render/pipeline/studio.h"

#include <glm/common.hpp>

#include "platform/animation/held_pose.h"

namespace render {
namespace {

constexpr float kMargin = 1.08f;
// The least distance of the camera, also used when no mesh is found. It keeps the near clip, a
// twentieth of the distance, above 0.
constexpr float kSmallestModel = 0.01f;

void findMeshes(const Object& object, std::vector<Stage::PlacedMesh>& found) {
    for (Component* component : object.componentList()) {
        auto* renderer = dynamic_cast<MeshRenderer*>(component);
        if (renderer && renderer->enabled() && renderer->mesh) found.push_back({renderer, renderer->bounds()});
    }
    for (const Object* child : object.childList()) {
        // A hidden child takes its whole subtree with it.
        if (child->shown()) findMeshes(*child, found);
    }
}

/// A picture's model, posed as it is `seconds` into its film for as long as this lives.
class Sitter {
public:
    Sitter(const Picture& picture, float seconds) {
        if (!picture.model) return;
        if (const Shared<anim::Clip>& clip = picture.pose; clip) {
            // Only a film wraps round: 1.5 + 1 seconds in a clip of 2 gives 0.5. A still takes
            // `poseTime` as it is, so the clip's very end does not become its start.
            const float time = picture.poseTime + seconds;
            pose_.emplace(*picture.model, *clip, seconds > 0 ? math::repeat(time, clip->length) : time);
        }
        // Comes after the pose, as the bounds are taken here.
        findMeshes(*picture.model, meshes);
    }

    std::vector<Stage::PlacedMesh> meshes;

private:
    std::optional<anim::HeldPose> pose_;
};

/// Stands as near as shows all of the model in its first pose, and then circles it for `seconds`.
View frame(const Picture& picture, float seconds, Vec2 pixels) {
    const Sitter sitter(picture, 0);
    const std::vector<Stage::PlacedMesh>& meshes = sitter.meshes;
    Bounds box = meshes.empty() ? Bounds() : meshes.front().bounds;
    for (const Stage::PlacedMesh& placed : meshes) box.include(placed.bounds);
    const Vec3 center = box.min + box.size() * picture.focus;
    const Quat rotation = math::euler(picture.pitch, picture.yaw, 0);
    const Vec2 halfSize = Vec2(pixels.x / pixels.y, 1) * std::tan(picture.fieldOfView * math::kDegToRad / 2);

    float distance = kSmallestModel;
    for (const Stage::PlacedMesh& placed : meshes) {
        const Mat4 toView = viewMatrixOf(box.center(), rotation) * placed.renderer->object().worldMatrix();
        for (const Vec3& position : placed.renderer->mesh->geometry().positions) {
            const Vec3 seen = toView * Vec4(position, 1);
            // A point is in view if its offset, over the half size, is at most its depth. With a
            // half size of 0.5, a point 1 up and 0.2 nearer than the middle needs 1.08 / 0.5 + 0.2
            // = 2.36.
            const Vec2 needed = glm::abs(Vec2(seen)) * kMargin / halfSize;
            distance = std::max(distance, std::max(needed.x, needed.y) - seen.z);
        }
    }
    const Lens lens{halfSize / picture.zoom, distance / 20, distance + 2 * math::length(box.size())};
    // Spin is left out of the distance above, so the camera keeps its distance throughout a film.
    const Quat circled = math::euler(picture.pitch, picture.yaw + picture.spin * seconds, 0);
    return {center - circled * math::kForward * distance, circled, lens, pixels.y};
}

}  // namespace

void Studio::develop(Device& device, const Texture* texture) {
    if (!texture || Device::wasDrawnInto(*texture)) return;
    if (const auto* picture = dynamic_cast<const Picture*>(texture)) shoot(device, *picture, 0, *picture);
}

void Studio::shoot(Device& device, const Picture& picture, float seconds, const Texture& target) {
    const View view = frame(picture, seconds, target.size);
    // Made after `frame` has let go of its own pose, and kept until the end because the shot only
    // refers to its meshes.
    const Sitter sitter(picture, seconds);
    const Shot shot{view, Lighting::ofStudio(math::lookRotation(view.from.forward)), sitter.meshes};
    pass_.gather(shot);
    device.beginView(&target, {0, 0, target.size}, picture.background);
    pass_.submit(device, shot);
    device.finishTexture(target);
}

}  // namespace render
