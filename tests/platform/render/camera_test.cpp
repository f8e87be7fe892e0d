/*
 * Checks how a camera maps points between world, viewport and screen, which camera counts as the
 * main one, and when a renderer is visible to a camera. Conversions are tested in both directions
 * and through the ray and the frustum, so that these cannot disagree with one another.
 */
#include "platform/render/camera.h"

#include "platform/render/sprite.h"
#include "support/game_test.h"

namespace {

using CameraTest = GameTest;

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(math::distance(actual, expected), 0.02f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
    struct Case {
        const char* fields;
        Vec3 world;
        // Pixels from the bottom left, with the depth along the view as z.
        Vec3 screen;
    };
    // The camera stands at (1, 2, 3) and looks along x, so its right is -z.
    const Case cases[] = {
        {"fieldOfView = 90", {11, 7, -7}, {1000, 540, 10}},
        {"fieldOfView = 90, viewport = { 0.5, 0, 0.5, 0.5 }", {11, 7, 3}, {960, 270, 10}},
        {"orthographic = true, orthographicSize = 10", {5, 7, 2}, {676, 540, 4}},
        {"orthographic = true, orthographicSize = -10", {5, 7, 2}, {604, 180, 4}},
    };
    // In the first case the point is 10 ahead, 10 right and 5 up. At 90 degrees the view reaches
    // 10 up at that depth, so on a screen of 1280 by 720 one unit is 36 pixels: 640 + 360 = 1000
    // and 360 + 180 = 540. The negative orthographic size mirrors both axes: 676 becomes 604 and
    // 540 becomes 180.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fields);
        const auto camera = buildWith<render::Camera>(fmt::format(
            "object {{ position = {{ 1, 2, 3 }}, rotation = {{ 0, 90, 0 }}, render.Camera {{ {} }} }}", test.fields));
        expectNear(camera->worldToScreen(test.world), test.screen);
        expectNear(camera->screenToWorld(test.screen), test.world);
        const Ray ray = camera->screenRay(test.screen);
        expectNear(ray.at(math::distance(ray.origin, test.world)), test.world);
        EXPECT_TRUE(camera->frustum().contains(test.world));
        // The first point is just past the right edge of the viewport, the second behind the
        // camera.
        EXPECT_FALSE(camera->frustum().contains(camera->viewportToWorld({1.05f, 0.5f, 10})));
        EXPECT_FALSE(camera->frustum().contains({-5, 2, 3}));
    }
}

// Map comes first but has no tag, so it is passed over. Disabling Walk hands the role to Drive,
// and once that is destroyed the disabled Walk does not take it back.
TEST_F(CameraTest, MainCameraIsTheFirstRunningOneWithTheTag) {
    build(R"(object {
        object { name = "Map", render.Camera {} },
        object { name = "Walk", tag = "MainCamera", render.Camera {} },
        object { name = "Drive", tag = "MainCamera", render.Camera {} } })");
    EXPECT_EQ(render::Camera::main()->object().name(), "Walk");
    render::Camera::main()->setEnabled(false);
    EXPECT_EQ(render::Camera::main()->object().name(), "Drive");
    destroyNow(named("Drive"));
    EXPECT_FALSE(render::Camera::main());
}

TEST_F(CameraTest, RendererIsVisibleWhileItsBoundsTouchAViewOfItsLayer) {
    const auto camera = buildWith<render::Camera>("object { render.Camera { orthographic = true } }");
    const auto sprite = buildWith<render::Sprite>(
        "object { position = { 0, 7, 5 }, render.Sprite { picture = render.Texture { size = { 100, 100 } } } }");
    EXPECT_FALSE(sprite->isVisible());
    // The centre stays out of view; the larger bounds alone reach into it.
    sprite->object().setLocalScale({5, 5, 0});
    EXPECT_TRUE(sprite->isVisible());
    camera->mask = ~LayerMask::only(layers::kDefault);
    EXPECT_FALSE(sprite->isVisible());
    // The mask is restored first, so that only the disabled sprite can explain the last result.
    camera->mask = LayerMask::all();
    sprite->setEnabled(false);
    EXPECT_FALSE(sprite->isVisible());
}

}  // namespace
