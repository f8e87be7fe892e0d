#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/render/frustum.h"
#include "platform/render/texture.h"

namespace render {

struct Lens;

/// What a camera shows where it draws nothing. `Nothing` leaves the picture of the cameras before it.
enum class Backdrop { Sky, Color, Nothing };

/// Draws the scene along its object's forward axis. Its conversions need no window.
class Camera : public Component {
public:
    /// The first running camera whose object is tagged "MainCamera"; absent when there is none.
    static Ref<Camera> main();

    /// The part of the screen or of `target` that it covers: x, y, width and height in pixels.
    Vec4 pixelRect() const;
    float aspect() const;
    Lens lens() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    Frustum frustum() const;

    // Screen points are pixels from the bottom left, viewport points run 0..1; z is the distance ahead of the camera.

    Vec3 worldToScreen(Vec3 point) const;
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    /// From the near plane through the point.
    Ray screenRay(Vec2 point) const;
    Ray viewportRay(Vec2 point) const;

    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view; a negative one turns the picture over.
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;  ///< Cameras draw from the lowest to the highest.
    LayerMask mask = LayerMask::all();
    Vec4 viewport{0, 0, 1, 1};     ///< x, y, width and height as fractions, from the bottom left.
    Shared<RenderTexture> target;  ///< Drawn into instead of the screen.
    Backdrop backdrop = Backdrop::Sky;
    Color background = Color::rgb(0x16213E);  ///< For `Backdrop::Color`.
    bool shadows = true;                      ///< Only a perspective camera on the screen draws shadows.
    /// For each layer the distance beyond which it is left out; 0 stands for `farClip`.
    std::array<float, layers::kCount> layerCullDistances{};

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Vec2 halfViewAt(float distance) const;
    Vec2 screenToViewport(Vec2 point) const;

    DESCRIBED(Camera);
};

}  // namespace render
