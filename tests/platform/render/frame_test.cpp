/*
 * Renders small scenes into an offscreen window and compares single pixels or draw counts with
 * what the scene must show. A scene is a piece of Lua put after a shared prelude; once it is
 * built, a test reads colours at fractions of the screen, changes something and reads again. Every
 * read captures the frame anew, so a change shows without a step, while animation needs time to
 * pass. Most materials are unlit and backgrounds plain, which makes exact colour comparison
 * possible.
 */
#include "platform/render/frame.h"

#include <sanitizer/lsan_interface.h>

#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture.h"
#include "platform/window/window.h"
#include "support/game_test.h"

namespace {

constexpr glm::ivec2 kSize{160, 120};
// The scene text follows this in the same chunk and so can use its locals. The camera helper fills
// in a plain black background only where the scene gives none.
constexpr const char* kPrelude = R"(
    local shapes = require "art.shapes"
    local function block(name, position, size, color, material)
      local mesh = shapes.box { size = size, color = color }
      return object { name = name, position = position, render.MeshRenderer { mesh = mesh, material = material } }
    end
    local unlit = render.Material { unlit = true }
    local function camera(fields)
      fields.backdrop = fields.backdrop or "Color"
      fields.background = fields.background or "#000000"
      return object { render.Camera(fields) }
    end
)";

/// Opens its window before the app, so that the context outlives what the app made in it.
struct WithWindow {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler driverLeaks;  ///< The graphics driver does not free all that it takes.
#endif
    window::Window window{{.title = "Test", .size = kSize, .offscreen = true}};
};

/// Draws small scenes and reads their pixels.
class FrameTest : private WithWindow, public GameTest {
protected:
    // The screen size is global state, so it is matched to the window here and put back in the
    // destructor for the tests that follow.
    FrameTest() { screen::setSize(kSize); }
    ~FrameTest() override { screen::setSize(screen::kDefaultSize); }

    // The text lands inside the braces of an object, so it is either a list of objects or one
    // expression that yields them, such as a function called on the spot.
    static void stage(const std::string& objects) { build(kPrelude + ("return object { " + objects + " }")); }

    /// At fractions of the screen from its bottom left.
    static render::Pixel pixelAt(float x, float y) {
        // Rows of the captured frame count from the top, hence 1 - y: a y of 0.25 reads row 90 of
        // 120. Keep x below 1 and y above 0, since the other ends fall one past the last column or
        // row.
        return render::captureFrame().at(static_cast<int>(x * kSize.x), static_cast<int>((1 - y) * kSize.y));
    }
    // Gives upper case digits and leaves out alpha, so expected colours have to be written the
    // same way.
    static std::string colorAt(float x, float y) {
        const render::Pixel pixel = pixelAt(x, y);
        return fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
    }
    // Draws first, so that the numbers belong to the scene as it is now and not to an earlier
    // frame.
    static render::FrameStats drawnStats() {
        render::drawFrame();
        return render::lastFrameStats();
    }
};

// The camera with depth 1 is listed first yet must draw last, over the upper right quarter. Its
// mask leaves out the wall, so that quarter shows its blue background while the rest stays red.
TEST_F(FrameTest, CamerasDrawByDepthWithinTheirMasksAndViewports) {
    stage(R"(camera { depth = 1, viewport = { 0.5, 0.5, 0.5, 0.5 }, mask = { "Enemy" }, background = "#0000FF" },
             camera {}, block("Wall", { 0, 0, 5 }, { 20, 20, 1 }, "#FF0000", unlit))");
    EXPECT_EQ(colorAt(0.25f, 0.75f), "#FF0000");
    EXPECT_EQ(colorAt(0.75f, 0.25f), "#FF0000");
    EXPECT_EQ(colorAt(0.75f, 0.75f), "#0000FF");
}

// The lid fills the upper half of the map's view, so an upside-down texture would swap green and
// blue. The card is farther away than the map, at 9 against 2, and shows in front only through its
// sorting order. The last two reads are the card's model and the card's own background.
TEST_F(FrameTest, DrawnTexturesShowUprightAndSpritesSortByOrderBeforeDistance) {
    stage(R"((function()
        local map = render.RenderTexture {}
        local lid = block("Lid", { 0, 2.5, 5 }, { 10, 5, 1 }, "#00FF00", unlit)
        lid.layer = "Minimap"
        local model = template { block("Model", { 0, 0, 0 }, { 1, 1, 1 }, "#FF0000", unlit) }
        local card = render.Picture { model = model, background = "#FF00FF" }
        return {
          lid, camera { target = map, orthographic = true, mask = { "Minimap" }, background = "#0000FF" },
          camera { orthographic = true, mask = { "Default" } },
          object { position = { 0, 0, 9 }, render.Sprite { picture = card, pixelsPerUnit = 64, sortingOrder = 1 } },
          object { position = { 0, 0, 2 }, render.Sprite { picture = map, pixelsPerUnit = 6.4 } },
        }
    end)())");
    EXPECT_EQ(colorAt(0.5f, 0.9f), "#00FF00");
    EXPECT_EQ(colorAt(0.5f, 0.1f), "#0000FF");
    EXPECT_EQ(colorAt(0.5f, 0.5f), "#FF0000");
    EXPECT_EQ(colorAt(0.36f, 0.68f), "#FF00FF");
}

TEST_F(FrameTest, PictureKeepsItsModelAcrossScenesForAsLongAsItLives) {
    addScene("Next");
    addScene("First",
             "return scene { object { render.PreviewPlayer { clip = render.Picture { model = template {} } } } }");
    scenes::load("First");
    stepFrames();
    // This shared handle is what keeps the picture, and with it the model, alive once the scene
    // that made it is gone.
    Shared<render::Picture> picture = scenes::findFirst<render::PreviewPlayer>()->clip;
    const Ref<Object> model = picture->model;
    scenes::load("Next");
    stepFrames();
    // The model reference turns false when its object is destroyed, so it serves as the probe for
    // the picture's lifetime.
    EXPECT_TRUE(model);

    // The content's own memory of the picture goes with a later collection.
    picture = nullptr;
    // Loads several times because the picture is let go only when the script's memory is
    // collected, which need not happen at the first load.
    for (int load = 0; load < 3; ++load) {
        scenes::load("Next");
        stepFrames();
    }
    EXPECT_FALSE(model);
}

// Seen with a yaw of 180, Front at z = 2 covers Back at 0. The clip slides Front sideways within a
// second, so halfway through Back shows in green. At 1.01 seconds the clip has begun again and
// Front is back.
TEST_F(FrameTest, PreviewPlaysItsClipAndLeavesTheModelAsItWas) {
    stage(R"((function()
        local clip = require "art.animation.clip"
        local function cube(name, z, color) return block(name, { 0, 0, z }, { 1, 1, 1 }, color, unlit) end
        local model = template { cube("Front", 2, "#FF0000"), cube("Back", 0, "#00FF00") }
        local leave = clip.new { name = "Leave", { 0, { ["Front:offset"] = { 0, 0, 0 } } },
                                 { 1, { ["Front:offset"] = { 9, 0, 0 } } } }
        local screen = render.RenderTexture {}
        local film = render.Picture { model = model, pose = leave, yaw = 180, pitch = 0 }
        return {
          camera { orthographic = true }, render.PreviewPlayer { clip = film, target = screen },
          object { position = { 0, 0, 2 }, render.Sprite { picture = screen, pixelsPerUnit = 8 } },
        }
    end)())");
    EXPECT_EQ(colorAt(0.5f, 0.5f), "#FF0000");
    stepSeconds(0.5f);
    EXPECT_EQ(colorAt(0.5f, 0.5f), "#00FF00");
    const Ref<Object> model = scenes::findFirst<render::PreviewPlayer>()->clip->model;
    // The clip moves Front only for the drawing; the shared model must keep the position it was
    // built with.
    EXPECT_EQ(model->findChild("Front")->localPosition(), Vec3(0, 0, 2));
    stepSeconds(0.51f);
    EXPECT_EQ(colorAt(0.5f, 0.5f), "#FF0000");
}

TEST_F(FrameTest, ShapesShowTheirPictureUprightAndTheRightWayRoundOnEachSide) {
    // A picture of four quarters: red and green above, blue and white below. Round shapes of an odd number of sides
    // have a corner at the back, where the picture's wrap meets itself, so that its middle faces forward.
    stage(R"((function()
        local paint = require "art.paint"
        local function quarter(x, y, color) return paint.rectangle { at = { x, y }, size = { 8, 8 }, color = color } end
        local quarters = paint.picture { size = { 16, 16 }, mipmaps = false,
          quarter(4, 4, "#FF0000"), quarter(12, 4, "#00FF00"), quarter(4, 12, "#0000FF"), quarter(12, 12, "#FFFFFF") }
        local pictured = render.Material { unlit = true, texture = quarters }
        local function shown(name, mesh)
          return object { name = name, shown = false, render.MeshRenderer { mesh = mesh, material = pictured } }
        end
        return {
          object { name = "Eye", render.Camera { backdrop = "Color", background = "#000000" } },
          shown("box", shapes.box { size = 2 }), shown("bevelled box", shapes.box { size = 2, bevel = 0.1 }),
          shown("cylinder", shapes.cylinder { radius = 1, height = 2, sides = 9 }),
          shown("sphere", shapes.sphere { radius = 1.2, rings = 8, sides = 9 }),
        }
    end)())");
    // Every eye stands 4 away from the middle on one axis and is turned to face it.
    const struct {
        const char* shape;
        Vec3 eye;
        Vec3 look;  ///< The eye's rotation.
    } views[] = {
        {"box", {0, 0, -4}, {0, 0, 0}},           {"box", {0, 0, 4}, {0, 180, 0}},
        {"box", {4, 0, 0}, {0, -90, 0}},          {"box", {-4, 0, 0}, {0, 90, 0}},
        {"box", {0, 4, 0}, {90, 0, 0}},           {"box", {0, -4, 0}, {-90, 0, 0}},
        {"bevelled box", {4, 0, 0}, {0, -90, 0}}, {"cylinder", {0, 0, 4}, {0, 180, 0}},
        {"sphere", {0, 0, 4}, {0, 180, 0}},
    };
    const Ref<Object> eye = named("Eye");
    for (const auto& [shape, position, look] : views) {
        // All shapes stand at the origin, so just one may be shown at a time.
        named(shape)->setShown(true);
        eye->setPosition(position);
        eye->setEulerAngles(look);
        const std::string seen = fmt::format("{} seen from ({}, {}, {})", shape, position.x, position.y, position.z);
        // The four points lie 9.6 pixels from the middle both across and up, one in each quarter.
        // A mirrored picture would swap left and right, a flipped one above and below.
        EXPECT_EQ(colorAt(0.44f, 0.58f), "#FF0000") << seen;
        EXPECT_EQ(colorAt(0.56f, 0.58f), "#00FF00") << seen;
        EXPECT_EQ(colorAt(0.44f, 0.42f), "#0000FF") << seen;
        EXPECT_EQ(colorAt(0.56f, 0.42f), "#FFFFFF") << seen;
        named(shape)->setShown(false);
    }
}

// Two triangles are the wall's front face alone. Its other sides, the block hidden by it and the
// block at the camera's back must all be left out of the count.
TEST_F(FrameTest, MeshesMergeIntoOneDrawAndWhatAWallHidesIsLeftOut) {
    stage(R"(camera { shadows = false }, block("Wall", { 0, 0, 10 }, { 6, 6, 1 }, "#FF0000"),
             block("Hidden", { 0, 0, 30 }, { 4, 4, 4 }, "#00FF00", unlit),
             block("Behind", { 0, 0, -9 }, { 4, 4, 4 }, "#00FF00"))");
    EXPECT_EQ(drawnStats().triangles, 2);

    named("Hidden")->setPosition({9, 0, 30});
    EXPECT_EQ(colorAt(0.74f, 0.5f), "#00FF00");
    // Wall and Hidden differ in material, one lit and one unlit, and still have to share a single
    // draw.
    EXPECT_EQ(drawnStats().draws, 1);
    // Hidden stands 30 away and drops out at 20, so its pixel falls back to the black background.
    scenes::findFirst<render::Camera>()->layerCullDistances[layers::kDefault] = 20;
    EXPECT_EQ(colorAt(0.74f, 0.5f), "#000000");
}

// The sun shines straight down. The roof is at height 12, above the view, and darkens only the
// floor on the left, so the right side gives the sunlit value to compare with. The floor is grey,
// so the red channel is enough as brightness.
TEST_F(FrameTest, SomethingOutOfViewCastsItsShadowIntoIt) {
    stage(R"(camera {}, object { rotation = { 90, 0, 0 }, render.Light { kind = "Sun" } },
             block("Floor", { 0, -2, 0 }, { 60, 1, 60 }, "#C0C0C0"),
             block("Roof", { -3, 12, 5 }, { 5, 1, 8 }, "#FFFFFF"))");
    const int sunny = pixelAt(0.75f, 0.25f).r;
    EXPECT_LT(pixelAt(0.25f, 0.25f).r, sunny - 40);
    named("Roof")->get<render::MeshRenderer>()->castShadows = false;
    // Equality shows that the whole difference came from the roof's shadow.
    EXPECT_EQ(pixelAt(0.25f, 0.25f).r, sunny);
}

TEST_F(FrameTest, RunTimeMeshBlendsByVertexAlphaAndRejectsBadIndices) {
    stage(R"(camera { background = "#FFFFFF" },
             object { name = "Marks", render.MeshRenderer { material = render.Material { blend = "Transparent" } } })");
    const auto marks = named("Marks")->get<render::MeshRenderer>();
    marks->mesh = Shared<render::Mesh>::make();
    // A mesh without triangles draws nothing and leaves the background as it was.
    EXPECT_EQ(colorAt(0.5f, 0.5f), "#FFFFFF");

    render::Geometry geometry{.positions = {{-1, -1, 3}, {0, 1, 3}, {1, -1, 3}}, .indices = {0, 1, 2}};
    geometry.colors.assign(3, colors::kBlack.withAlpha(0.4f));
    marks->mesh->setGeometry(geometry);
    // Black at alpha 0.4 over white leaves 0.6 * 255 = 153, which is 99 in hex.
    EXPECT_EQ(colorAt(0.5f, 0.5f), "#999999");
    // Three positions allow the indices 0 to 2, so 3 is the first one out of range.
    geometry.indices.back() = 3;
    EXPECT_THROW(marks->mesh->setGeometry(geometry), Error);
}

TEST_F(FrameTest, ScreenshotThatCannotBeWrittenIsAnError) {
    EXPECT_THROW(render::saveScreenshot("/no/such/folder/frame.png"), Error);
}

}  // namespace
