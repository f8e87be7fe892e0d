/*
 * Tests where widgets land on the screen and what they draw. The layout tests build a canvas from
 * Lua, change the screen, an object or a value, step a frame and compare centres in pixels, with y
 * pointing up. The last two tests call the text layout and the shape code directly, without a game
 * around them.
 */
#include "platform/core/screen.h"
#include "platform/render/drawer.h"
#include "platform/ui/drawing/shape.h"
#include "platform/ui/drawing/text_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/interface_test.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"

namespace {

/// Anchored rectangles measured on the screen, which is put back to its usual size after.
class LayoutTest : public InterfaceTest {
protected:
    // The screen size outlives a single test. Restoring it in the destructor works even when an
    // assertion has ended the test early.
    ~LayoutTest() override { screen::setSize(screen::kDefaultSize); }

    static void expectAt(const std::string& name, Vec2 pixel) {
        EXPECT_NEAR(math::distance(part<ui::Rect>(name)->screenArea().center(), pixel), 0, 0.01f) << name;
    }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenEvenWhileHidden) {
    buildCanvas("kit.group { shown = false, kit.image { name = 'Corner', at = 'top_right', size = 100 } }");
    // The centre sits 50 units from the top right corner, times the canvas scale. At 2560x1440 the
    // scale is 2, giving 2460 and 1340; at 640x480 it is 0.5, giving 615 and 455. The wide and the
    // upright screen both keep a scale of 1.
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{1280, 720}, {1230, 670}}, {{2560, 1440}, {2460, 1340}}, {{1680, 720}, {1630, 670}},
        {{640, 480}, {615, 455}},   {{720, 1280}, {670, 1230}},
    };
    for (const auto& [size, center] : cases) {
        screen::setSize(size);
        stepFrames();
        expectAt("Corner", center);
    }
}

TEST_F(LayoutTest, AMovedObjectKeepsItsNewOffsetFromItsAnchor) {
    buildCanvas("kit.image { name = 'Marker', at = 'right', pivot = 'center', size = 10 }");
    named("Marker")->setPosition({1000, 400, 0});
    // The right anchor is at (1280, 360), so the offset is 1000 - 1280 = -280 and 400 - 360 = 40.
    // On the screen 1680 wide the same offset leads to 1400.
    EXPECT_EQ(part<ui::Rect>("Marker")->anchoredPosition(), Vec2(-280, 40));
    screen::setSize({1680, 720});
    stepFrames();
    expectAt("Marker", {1400, 400});
}

TEST_F(LayoutTest, AnOverlayStaysOnTheScreenUnderAMovingObject) {
    const Ref<Object> hero = Object::create("Hero");
    buildCanvas("kit.image { name = 'Dot', size = 10 }")->setParent(hero, Keep::LocalPose);
    hero->setPose({40, 3, 9}, math::euler(0, 70, 0));
    stepFrames();
    // Neither the position nor the turn of the parent may shift the dot.
    expectAt("Dot", kMiddle);
}

TEST_F(LayoutTest, AGridTakesInCopiesAndSkipsHiddenChildren) {
    buildCanvas("kit.grid { at = 'top_left', columns = 2, cell = { 100, 50 }, gap = 0, kit.image { name = 'Cell' } }");
    spawn(named("Cell"), named("Grid"));
    spawn(named("Cell"), named("Grid"))->setName("Third");
    stepFrames();
    // Third of three cells in two columns, so it starts the second row: x = 50 and y = 720 - 75 =
    // 645.
    expectAt("Third", {50, 645});
    hide(named("Cell"));
    stepFrames();
    // With one cell before it hidden, it moves up to second place in the first row.
    expectAt("Third", {150, 695});
}

TEST_F(LayoutTest, FillsAndSlidersClamp) {
    buildCanvas("kit.bar { fill_name = 'Health', fill = 7 }, kit.progress { min = 10, max = 20 }");
    const Ref<ui::Image> health = part<ui::Image>("Health");
    EXPECT_EQ(health->fillAmount(), 1);
    health->setFillAmount(-0.5f);
    EXPECT_EQ(health->fillAmount(), 0);

    const Ref<ui::Slider> slider = part<ui::Slider>("Progress");
    EXPECT_EQ(slider->currentValue(), 10);
    slider->setValue(99);
    slider->setRange(0, 40);
    // 99 was cut to 20 when it was set. Had it been kept, the wider range would show 40 here.
    EXPECT_EQ(slider->currentValue(), 20);
    EXPECT_EQ(part<ui::Image>("Fill")->fillAmount(), 0.5f);
}

TEST_F(LayoutTest, ALabelIsDrawnInItsOwnFrameOnly) {
    // Asks for the label once, from within a frame, so the second frame has to come out empty.
    buildCanvas("")->get<ui::Rect>()->callAfter(0, [] { ui::label("60 fps", {0, 0}); });
    for (const bool drawn : {true, false}) {
        stepFrames();
        render::DrawList list;
        named("Labels")->get<render::Drawer>()->draw(list, {});
        EXPECT_EQ(!list.indices.empty(), drawn);
    }
}

TEST(TextLayout, WrapsAndShrinksToStayInItsArea) {
    const ui::Area area{{0, 0}, {200, 60}};
    for (const bool wraps : {false, true}) {
        const auto run = ui::layOutText("Bring the patient to the hospital in time", {ui::Face::Bold, 40, wraps}, area);
        // Wrapped text ends on a lower line than it starts, while unwrapped text stays on one line
        // and has to shrink from size 40 to fit.
        EXPECT_EQ(run.glyphs.front().origin.y > run.glyphs.back().origin.y, wraps);
        for (const auto& glyph : run.glyphs) EXPECT_TRUE(area.contains(glyph.origin));
    }
}

TEST(Shape, ARadialFillCoversItsShareOfTheArea) {
    // Multiples of an eighth, because a sweep of 45 degrees cuts exactly an eighth off a square;
    // at other angles the shares of angle and area differ.
    for (const float fraction : {0.125f, 0.5f, 0.875f}) {
        const ui::Shape shape = ui::Shape::rounded({{-1, -1}, {1, 1}}, 0, 0, 0, 1).sector({}, fraction);
        float covered = 0;
        for (std::size_t index = 0; index < shape.triangles.size(); index += 3) {
            const auto corner = [&](int step) { return Vec3(shape.points[shape.triangles[index + step]].position, 0); };
            // Areas are added without a sign, so overlapping triangles would push the sum above
            // the square's 4 x fraction.
            covered += math::length(math::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        EXPECT_NEAR(covered, 4 * fraction, 0.001f);
    }
}

}  // namespace
