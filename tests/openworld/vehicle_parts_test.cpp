// The skid-mark ring, the radio, junctions and the small helpers, each on a few bare objects.
#include "openworld/traffic/driver.h"
#include "openworld/traffic/roads.h"
#include "openworld/vehicles/radio.h"
#include "openworld/vehicles/skid_marks.h"
#include "platform/audio/source.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace {

using VehiclePartsTest = GameTest;

// The two ways out lead to the nodes "3" and "1", which also name each other as neighbours. Their
// traffic numbers differ, so when one has Go the other has Stop. Driver stands at the junction
// itself, which lets a test choose the way he came from through lastNode.
constexpr auto kJunction = R"(
local function way(name, before, after)
  return object { name = name, Node { previousNode = ref(before), nextNode = ref(after) } }
end
return object {
  GameControl_KRV {}, AIContoller { playerCamera = ref "Rig" }, object { name = "Rig", PlayerCamera {} },
  object { name = "Driver", AIVehicle { currentNode = ref "Junction" } },
  object {
    name = "Junction",
    WaysControl {
      ways = 2, way1 = ref "3", way2 = ref "1", way1Mode = 1, way2Mode = 1,
      TCActive = true, TrafficTime = 5, trafficNumbers = { 1, 2 },
    },
  },
  way("3", "1", "Junction"), way("1", "Junction", "3"),
})";

TEST_F(VehiclePartsTest, ATrailKeepsDrawingAcrossTheEndOfTheRing) {
    const auto marks = buildWith<Skidmarks_KRV>("object { render.MeshRenderer {}, Skidmarks_KRV { maxMarks = 8 } }");
    // A negative strength leaves no mark, and the caller gets kNoMark back to begin a new trail
    // with.
    EXPECT_EQ(marks->AddSkidMark({}, math::kUp, -1, Skidmarks_KRV::kNoMark), Skidmarks_KRV::kNoMark);
    int last = Skidmarks_KRV::kNoMark;
    // Each call passes on the index it got from the one before, which joins the marks into one
    // trail. Twelve marks go into a ring of 8, so the last four overwrite the oldest. The strength
    // of 3 has to be cut to an opacity of 1.
    for (int metre = 0; metre < 12; ++metre) last = marks->AddSkidMark(Vec3(0, 0, metre), math::kUp, 3, last);
    stepFrames();

    const render::Mesh& mesh = *marks->sibling<render::MeshRenderer>()->mesh;
    const render::Geometry& drawn = mesh.geometry();
    // A drawn piece joins a mark to the one before it with four corners. Six pieces remain, from z
    // 5 to z 11.
    EXPECT_EQ(drawn.positions.size(), 6U * 4);
    EXPECT_EQ(drawn.colors.front().a, 1);
    EXPECT_FLOAT_EQ(mesh.bounds().min.z, 5);
    EXPECT_FLOAT_EQ(mesh.bounds().max.z, 11);
    // The trail runs straight along z, so its extent in x is just the width of a mark.
    EXPECT_FLOAT_EQ(mesh.bounds().size().x, marks->markWidth);
    const auto corner = [&](int index) { return drawn.positions[drawn.indices[index]]; };
    // The order of a triangle's corners decides which side is visible. An upward cross product
    // means that the first triangle can be seen from above.
    EXPECT_GT(math::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0) << "the marks face the ground";
}

TEST_F(VehiclePartsTest, TheRadioCyclesThroughOffButNeverDrawsIt) {
    const auto radio = buildWith<MusicHandler>(R"(
        local lists, sounds = require "art.lists", require "art.sounds"
        local function clip(name) return audio.Sound(lists.with(sounds.horn, { name = name })) end
        return object {
          name = "Radio", ui.Rect {}, ui.Text {}, audio.Source {},
          MusicHandler {
            _Text = ref "Radio", _AudioSource = ref "Radio", _AudioClip = { clip "Off", clip "A", clip "B" },
          },
        })");
    // The radio starts on the second clip, not on "Off". The text is compared before the button is
    // pressed, so the fourth name proves the wrap past "Off". That station also counts as playing.
    for (const char* station : {"A", "B", "Off", "A"}) {
        EXPECT_EQ(radio->_Text->text, station);
        EXPECT_TRUE(radio->_AudioSource->isPlaying());
        radio->Btn_Music_Check();
    }
    int draws[3] = {};
    for (int draw = 0; draw < 600; ++draw) {
        radio->Btn_Music_Check_Random();
        ++draws[radio->_Current];
    }
    EXPECT_EQ(draws[0], 0);
    // Index 1 should come up in two draws out of three, as if a draw of "Off" were passed on to
    // it. For 600 draws that is 400 with a spread of about 12, so a margin of 50 almost never
    // fails by chance.
    EXPECT_NEAR(draws[1], 400, 50);
}

TEST_F(VehiclePartsTest, ADriverNeverTurnsBackAndSurvivesAJunctionWithNoWayOn) {
    const auto driver = buildWith<AIVehicle>(kJunction);
    const Ref<Object> junction = named("Junction");
    // Having come from "1", the driver may not take way2, which leaves "3". The turn to the left
    // belongs to way1.
    driver->lastNode = named("1");
    EXPECT_EQ(driver->RandomWay(junction, 2), named("3"));
    EXPECT_EQ(driver->wayMove, WayMove::Left);
    EXPECT_EQ(driver->myStatue, road::kNextPoint);

    // Now both ways lead back to where he came from. The junction itself is returned, so the
    // caller still has a node to hold on to.
    junction->get<WaysControl>()->way1 = named("1");
    EXPECT_EQ(driver->RandomWay(junction, 2), junction);
}

TEST_F(VehiclePartsTest, LightsShowAmberBetweenPhasesAndRestWhenThePlayerIsFar) {
    build(kJunction);
    const auto shown = [] {
        return std::pair(named("3")->get<Node>()->trafficMode, named("1")->get<Node>()->trafficMode);
    };
    // The checks fall at 4.8, 7.8 and 8.3 seconds. The first is just inside the phase of 5
    // seconds, the second near the end of the amber that follows, and the third after the ways
    // have changed over.
    stepSeconds(4.8f);
    EXPECT_EQ(shown(), std::pair(TrafficMode::Go, TrafficMode::Stop));
    stepSeconds(3);
    EXPECT_EQ(shown(), std::pair(TrafficMode::Wait, TrafficMode::Wait));
    stepSeconds(0.5f);
    EXPECT_EQ(shown(), std::pair(TrafficMode::Stop, TrafficMode::Go));
    // Six seconds is longer than a whole phase, so lights that kept running would have left this
    // state by the end of the wait.
    named("Rig")->setPosition({301, 0, 0});
    stepSeconds(6);
    EXPECT_EQ(shown(), std::pair(TrafficMode::Stop, TrafficMode::Go));
}

TEST_F(VehiclePartsTest, ATrainingTargetShowsItsEffectUntilTwoSecondsAfterTheTouch) {
    build(R"(object {
        object { Hit_Box { effect = ref "Effect" }, physics.SphereCollider { isTrigger = true } },
        object { name = "Fist", tag = "Dummy", physics.Body { kinematic = true }, physics.SphereCollider {} },
        object { name = "Effect", shown = false },
    })");
    // Fist and target start at the same place and touch for three seconds. That is longer than the
    // two seconds of the effect, so its time has to count from the moment they part.
    stepSeconds(3);
    named("Fist")->setPosition({5, 0, 0});
    stepSeconds(1.8f);
    EXPECT_TRUE(named("Effect")->shown());
    stepSeconds(0.4f);
    EXPECT_FALSE(named("Effect")->shown());
}

}  // namespace
