/*
 * Checks where a minimap and a compass put the icon of a marked object, first as the player faces,
 * then as a shown marker camera does.
 */
#include "platform/kits/markers/map_marker.h"
#include "platform/ui/rect.h"
#include "support/game_test.h"

namespace {

using MarkersTest = GameTest;

TEST_F(MarkersTest, IconsStandWhereTheirObjectsAreAsThePlayerOrTheCameraSeesThem) {
    const Ref<kits::MapMarker> marker = buildWith<kits::MapMarker>(R"(object {
        object { name = "Hero", rotation = { 0, 90, 0 } },
        object { name = "Goal", position = { 25, 0, 0 }, kits.MapMarker { icon = template { ui.Rect {} } } },
        object { name = "Eye", shown = false, kits.MarkerCamera {} },
        object { name = "Map", ui.Rect { size = { 200, 200 } }, kits.Minimap { player = ref "Hero", range = 50 } },
        object { name = "Strip", ui.Rect { size = { 400, 40 } }, kits.Compass { player = ref "Hero", span = 360 } },
    })");
    const auto expectIconAt = [&](const char* display, Vec2 place) {
        stepFrames();
        EXPECT_LT(math::distance(named(display)->child(0)->get<ui::Rect>()->anchoredPosition(), place), 0.1f);
    };
    // Hero faces +x, so Goal is 25 m straight ahead: half of the 50 m range, hence 50 of the 100
    // units from centre to edge.
    expectIconAt("Map", {0, 50});
    expectIconAt("Strip", {0, 0});

    show(named("Eye"));
    expectIconAt("Map", {50, 0});
    // Eye looks along +z, which puts Goal 90 degrees to the right: 90 / 360 of 400 units is 100.
    expectIconAt("Strip", {100, 0});

    named("Goal")->setPosition({0, 0, -500});
    // 500 m is far out of range, so the icon is held just inside the lower edge at -100.
    expectIconAt("Map", {0, -86});

    marker->active = false;
    stepFrames();
    EXPECT_FALSE(named("Map")->child(0)->shown());
    destroy(named("Goal"));
    stepFrames(2);
    EXPECT_EQ(named("Map")->childCount(), 0);
}

}  // namespace
