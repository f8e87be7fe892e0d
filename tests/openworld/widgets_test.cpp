// The fall, the finders and the small components that the shipped scene does not use.
#include "openworld/drop/plane.h"
#include "openworld/drop/sky_fall.h"
#include "openworld/hero/finders.h"
#include "openworld/widgets/variants.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace {

using OpenWorldWidgets = GameTest;

TEST_F(OpenWorldWidgets, TheFallSetsTheDragByHeight) {
    // Gravity is off so that the hero stays at the height the test gives him. His drag of 7 is a
    // value that the fall never sets in this table, which makes an untouched body easy to tell.
    const auto fall = buildWith<TPC_Air_Ground>(R"(object {
        TPC_Air_Ground { _Player = ref "Hero", _AG_Slider = ref "Bar", _AG_Text = ref "Bar", _rb_Org = 1,
                         PRS = ref "Hero", Effect = template {} },
        object { name = "Hero", physics.Body { useGravity = false, drag = 7 } },
        object { name = "Bar", ui.Rect {}, ui.Slider { max = 200 }, ui.Text {} } })");
    // At 130 the fall has not yet taken over and the 7 remains. The 1 at height 10 equals _rb_Org.
    // The 45.8 stands last, out of order, because the text is read after the loop and must be cut
    // to 45, not rounded to 46.
    const std::pair<float, float> dragByHeight[] = {{130, 7}, {115, 2}, {111, 2}, {100, 0.5f}, {10, 1}, {45.8f, 0.2f}};
    for (const auto& [height, drag] : dragByHeight) {
        fall->_Player->setPosition({0, height, 0});
        stepFrames(3);
        EXPECT_EQ(fall->_rb->drag, drag) << height;
    }
    EXPECT_EQ(fall->_AG_Text->text, "45 Meters");
}

TEST_F(OpenWorldWidgets, ThePlaneMoverFliesItsRouteAndStops) {
    // The plane is built at z 0 but flies from startZ to endZ, keeping its x of 3 and height of
    // 50.
    const Ref<Object> plane = build(R"(object { position = { 3, 50, 0 }, physics.Body { kinematic = true },
                                                DropPlaneMover { startZ = -20, endZ = 10 } })");
    stepSeconds(2);
    // It has covered 8.5 of its 30 units in two seconds. At that pace it would be well past the
    // end after twelve, so the second check proves that it stops.
    EXPECT_NEAR(plane->position().z, -11.5f, 0.2f);
    stepSeconds(10);
    EXPECT_LT(math::distance(plane->position(), Vec3(3, 50, 10)), 0.01f);
}

TEST_F(OpenWorldWidgets, OnlyTheTriggerFinderTakesATargetAtTheEndOfItsBand) {
    // The band runs from 2 to 10. TooNear at 1 is below it, while Far and Twin stand exactly on
    // its end, where only the trigger finder accepts them. Between equals the first in the list
    // wins. The people's own scripts are disabled.
    build(R"(
        local function person(name, z)
          return object { name = name, tag = "Human", position = { 0, 0, z },
                          KRV_AI_Enemy { enabled = false, _RayCast = ref(name) } }
        end
        local function band(fields)
          fields._tpc_obj, fields._Player, fields.min_Distance, fields.max_Distance = ref "Hero", ref "Hero", 2, 10
          return fields
        end
        return object {
          object { name = "Hero", shown = false, TPC_Obj {} },
          object { name = "View", render.Camera {} },
          object { name = "Reticle", ui.Rect {}, ui.Image {}, ui.Text {} },
          person("TooNear", 1), person("Far", 10), person("Twin", 10), person("Behind", -11),
          TPC_Ai_Get_Set(band { _txt = ref "Reticle", _AI_List = { ref "TooNear", ref "Far", ref "Twin" } }),
          TPC_Ai_Get_Set_Cam(band { cam = ref "View", aimTargetUI = ref "Reticle" }) })");
    const auto byTrigger = TPC_Ai_Get_Set::tpc_ai_vn;
    const auto byCamera = TPC_Ai_Get_Set_Cam::tpc_ai_vn;
    stepFrames(2);
    EXPECT_EQ(byTrigger->nearestEnemy, named("Far"));
    EXPECT_FALSE(byCamera->nearestEnemy);
    EXPECT_EQ(byCamera->aimTargetUI->color, colors::kWhite);

    // The destroyed Far stays in _AI_List as a dead reference, which the finder has to step over
    // to reach Twin.
    destroyNow(named("Far"));
    named("Twin")->setPosition({0, 0, 7.9f});
    // Behind is now nearer than Twin, at 3 against 7.9, but it is at the back of the camera. The
    // camera finder must prefer Twin.
    named("Behind")->setPosition({0, 0, -3});
    stepFrames(2);
    // The distance of 7.9 is cut down to whole units.
    EXPECT_EQ(byTrigger->_txt->text, "7");
    EXPECT_EQ(byCamera->nearestEnemy, named("Twin"));
    EXPECT_EQ(byCamera->aimTargetUI->color, colors::kRed);
}

TEST_F(OpenWorldWidgets, VariantsAreChosenAndPainted) {
    // Lists are counted from zero, so Girl_Left = 1 picks Bob and hides Ann. The chooser has a
    // single candidate, which makes its random choice certain. The last object gets one material
    // for a renderer built with none, which has to cause the logged message.
    const auto paint = buildWith<_TPC_Player_Car_Color>(R"(
        local function part(name) return object { name = name, render.MeshRenderer {} } end
        return object { part "Body", part "Door", part "Ann", part "Bob", part "Only",
          _TPC_Player_Car_Color { Color = { render.Material {}, render.Material {} }, Total = 1, Timer = 0.1,
                                  _MR_Body = ref "Body", _MR_Left = ref "Door", _MR_Right = ref "Door" },
          TPC_Chair_LR { _Left = { ref "Ann", ref "Bob" }, Girl_Left = 1 },
          TPC_HTS { _HTS = true, _Number = 3 },
          object { name = "Chooser", my_AI_KRV { All = { ref "Only" } } },
          object { render.MeshRenderer {}, Des_Ai { Mat = { render.Material {} } } } })");
    stepSeconds(2.1f);
    EXPECT_EQ(paint->_MR_Body->materials[0], paint->Color[0]);
    // The body is painted in its first material slot but the doors in their third, so the two
    // checks look at different indices.
    EXPECT_EQ(paint->_MR_Left->materials[2], paint->Color[0]);
    EXPECT_TRUE(named("Bob")->shown() && !named("Ann")->shown() && named("Only")->shown());
    // The chooser removes itself once it has made its choice.
    EXPECT_FALSE(scenes::find("Chooser"));
    EXPECT_EQ(settings::getInt("Spider_Mat_Number"), 3);
    EXPECT_TRUE(logged("Material array length does not match the renderer's materials count."));
}

TEST_F(OpenWorldWidgets, FollowersTrackTheHeroAndTheLabelGoesWithItsTarget) {
    // Goal is 12.99 away from the hero, and the label must read 12, cut and not rounded. _Buil_2
    // and _Prop share layer 9, and the distance expected there is the 30 given for _Prop.
    build(R"(object {
        object { name = "Hero", position = { 3, 0, 4 } }, object { name = "Goal", position = { 3, 0, 16.99 } },
        object { name = "Label", ui.Rect {}, ui.Text {} }, object { name = "Map" }, object { name = "Shadow" },
        render.Camera {}, CullDistanceSetting { _Buil_1 = 8, _B1_Dist = 90, _Buil_2 = 9, _Prop = 9, _P_Dist = 30 },
        TPC_Minimap { TP_PRS = ref "Hero", TP_Mini_Cam = ref "Map", Y = 50 },
        TPC_Shadow { TP_PRS = ref "Hero", TP_Shedow = ref "Shadow", Y = -1 },
        TPc_D_P2P { _Player = ref "Hero", _Hud = ref "Goal", _Main = ref "Label", _txt = ref "Label" } })");
    stepFrames(3);
    // Map and Shadow take x and z from the hero but keep their own configured Y, 50 above and 1
    // below.
    EXPECT_EQ(named("Map")->position(), Vec3(3, 50, 4));
    EXPECT_EQ(named("Shadow")->position(), Vec3(3, -1, 4));
    EXPECT_EQ(named("Label")->get<ui::Text>()->text, "12");
    EXPECT_EQ(scenes::findFirst<render::Camera>()->layerCullDistances[9], 30);
    // With its target gone the label has nothing to measure and must hide, not keep its last
    // number.
    destroyNow(named("Goal"));
    stepFrames(2);
    EXPECT_FALSE(named("Label")->shown());
}

}  // namespace
