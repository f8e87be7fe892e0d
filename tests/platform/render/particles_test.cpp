/*
 * Drives particle emitters, built from Lua snippets, through stepped game time and checks how many
 * particles are alive. It covers the emission rate and limit, play and restart reaching from a
 * parent to its child, and the shipped effects as a group.
 */
#include "platform/render/particles.h"

#include "support/game_test.h"

namespace {

using ParticlesTest = GameTest;

TEST_F(ParticlesTest, EmitsAtItsRateUpToItsLimitOnGameTime) {
    const auto smoke = buildWith<render::Particles>("object { render.Particles { rate = 20, lifetime = 10 } }");
    // One second at rate 20 gives about 20 particles, and with a lifetime of 10 none has died yet.
    stepSeconds(1);
    EXPECT_NEAR(smoke->count(), 20, 1);
    // Another second at this rate would make 40, so the limit decides the count.
    smoke->maxParticles = 25;
    stepSeconds(1);
    EXPECT_EQ(smoke->count(), 25);

    smoke->stop();
    timing::setScale(0);
    // Eleven seconds outlast the lifetime of 10, but at scale zero no particle ages.
    stepSeconds(11);
    EXPECT_EQ(smoke->count(), 25);
    timing::setScale(1);
    stepSeconds(11);
    EXPECT_FALSE(smoke->isPlaying());
}

TEST_F(ParticlesTest, PlayReachesChildrenAndHidingClears) {
    const auto root = buildWith<render::Particles>(R"(
        local function puff() return render.Particles { playOnEnable = false, loop = false, rate = 0, burst = 5 } end
        return object { puff(), object { name = "Child", puff() } })");
    const auto child = named("Child")->get<render::Particles>();
    stepFrames(2);
    EXPECT_EQ(child->count(), 0);
    root->play();
    stepFrames(2);
    EXPECT_EQ(child->count(), 5);
    restart(root->object());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticlesTest, ShippedEffectsEmitAndLeaveTheGamesRandomNumbersAlone) {
    const Ref<Object> all = build(R"(
        local all = object {}
        for name, effect in pairs(require "art.effects") do
          if name ~= "over_interface" then table.insert(all, effect()) end
        end
        return all)");
    rng::seed(7);
    const float untouched = rng::value();
    // Seeding again rewinds the sequence, so one draw by an effect would change the value compared
    // at the end.
    rng::seed(7);
    List<Ref<render::Particles>> silent = all->getAllInChildren<render::Particles>();
    ASSERT_FALSE(silent.empty());
    for (int frame = 0; frame < timing::kFramesPerSecond; ++frame) {
        stepFrames();
        // An emitter leaves the list once it has been seen with particles, so a short burst that
        // dies later still counts.
        std::erase_if(silent, [](const auto& emitter) { return emitter->count() > 0; });
    }
    for (const auto& emitter : silent) ADD_FAILURE() << emitter->object().path();
    EXPECT_EQ(rng::value(), untouched);
}

}  // namespace
