/*
 * Handles what a stunt car meets on its track. A stunt point starts two things at once: `pose`
 * keeps the timing, while `onFrame` moves the hero as long as `up` or `down` is set. A checkpoint
 * hands its object to the stunt manager as the respawn spot. The finish ends all that, places the
 * car and the dancing hero, and reports the win to `Ui_Handler` after a delay.
 */
#include "rescue/stunt/course.h"

#include "platform/animation/animator.h"
#include "platform/kits/car/car.h"
#include "platform/physics/body.h"
#include "platform/physics/colliders.h"
#include "platform/render/material.h"
#include "platform/services/settings.h"
#include "progress/keys.h"
#include "rescue/level/choices.h"
#include "rescue/markers/skins.h"
#include "rescue/results/ui_handler.h"
#include "rescue/stunt/stunt_manager.h"
#include "shell/helpers/markers.h"

namespace {

constexpr float kLiftSpeed = 3;
constexpr float kLiftTolerance = 0.1f;
// The waits in `pose` are not tied to the hero's arrival. At speed 3 he can climb about 3.3 units
// before the pose starts and sink about 3 before he is hidden, so a longer way between the two
// spots needs longer times.
constexpr float kRiseSeconds = 1.1f;
constexpr float kPoseSeconds = 3;
constexpr float kSinkSeconds = 1;

constexpr int kDances = 4;
constexpr float kParkedDrag = 40;
constexpr float kCelebrationSeconds = 12;

void startDance(HeroStunt& stunt) {
    // A pose still under way would hide the hero in the middle of his dance, and `onFrame` could
    // go on moving him, so both are stopped before he is placed.
    stunt.stopAllRoutines();
    stunt.setEnabled(false);
    show(stunt.hero);
    stunt.hero->setPosition(stunt.targetPos->position() - math::kUp * kLiftTolerance);
    const Ref<anim::Animator> animator = stunt.hero->get<anim::Animator>();
    // The upper bound is left out of the range, so the + 1 makes the last of the dances, 4,
    // possible.
    animator->setInt("Random", rng::range(1, kDances + 1));
    animator->applyRootMotion = true;
}

}  // namespace

COMPONENT(HeroStunt, Component) { FIELDS(Robot, Spider, hero, startPos, targetPos, particlesPoint, up, down); }

void HeroStunt::onStart() {
    hero = rescue::chosenHero(Robot, Spider);
    particlesPoint = hero->child(1);
}

void HeroStunt::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag("HeroStunt")) {
        // Clearing the tag makes each stunt point, and each checkpoint below, work once.
        other.object().setTag("Untagged");
        show(hero);
        up = true;
        startRoutine(pose());
    } else if (other.hasTag("RespawnPosition")) {
        other.object().setTag("Untagged");
        StuntGameManager::instance->respawnPosition = other.object();
    }
}

Routine HeroStunt::pose() {
    const Ref<anim::Animator> animator = hero->get<anim::Animator>();
    co_await until::seconds(kRiseSeconds);
    animator->setBool("Magic", true);
    co_await until::seconds(kPoseSeconds);
    animator->setBool("Magic", false);
    down = true;
    co_await until::seconds(kSinkSeconds);
    hide(hero);
}

void HeroStunt::onFrame() {
    if (up) {
        up = lift(*targetPos, math::kUp);
    } else if (down) {
        down = lift(*startPos, -math::kUp);
    }
}

bool HeroStunt::lift(const Object& goal, Vec3 direction) {
    const float gap = math::distance(hero->position(), goal.position());
    if (gap <= kLiftTolerance) return false;
    // Capping the step at the gap prevents overshooting: with 0.3 left and a frame of 0.2 seconds,
    // he moves 0.3 and not 0.6. The gap is a full distance, so the goal has to lie along
    // `direction` for it to close.
    hero->translate(direction * std::min(kLiftSpeed * timing::delta(), gap));
    return true;
}

COMPONENT(EndPointCheck, Component) {
    FIELDS(particles, finalCam, endCarPos);
    OPERATIONS(CallLevelComplete);
}

void EndPointCheck::onTriggerEnter(physics::Collider& other) {
    // The hero is a "Player" too, and can fly there; only the car that he drives finishes.
    Object& car = other.object();
    if (!other.hasTag("Player") || &car != StuntGameManager::instance->Stunt_Car.get()) return;
    if (std::exchange(reached_, true)) return;
    // Stopped at the line, so that the 12 seconds of celebration do not count towards the run's
    // time.
    Ui_Handler::instance->stopClocks();
    const Ref<physics::Body> body = car.get<physics::Body>();
    // Physics does not drive a kinematic body, so the car can be placed without being pushed on.
    // It is released afterwards with a high drag that holds it nearly still.
    if (body) body->setKinematic(true);
    car.setPoseOf(*endCarPos);
    showAll({particles, finalCam});
    if (const Ref<HeroStunt> stunt = car.get<HeroStunt>()) startDance(*stunt);
    if (body) {
        body->setKinematic(false);
        body->drag = kParkedDrag;
    }
    if (const Ref<kits::Car> controller = car.get<kits::Car>()) {
        controller->setEnabled(false);
        for (const Ref<AllAudioSources>& noises : scenes::findAll<AllAudioSources>()) hide(noises->source);
    }
    StuntGameManager::instance->HideControlles();
    callAfter(kCelebrationSeconds, &EndPointCheck::CallLevelComplete);
}

void EndPointCheck::CallLevelComplete() { Ui_Handler::instance->GameCompleted(); }

COMPONENT(StuntRoboTextures, Component) { FIELDS(bodyMat, headMat, bodyTextures, headTextures, textureIndex); }

void StuntRoboTextures::onStart() {
    const int level = rescue::checkedIndex(settings::getInt(keys::kStuntLevel), textureIndex.count(), "stunt level");
    bodyMat->enableKeyword(rescue::kDetailSlot);
    headMat->enableKeyword(rescue::kDetailSlot);
    // The level picks a skin number, and that number picks both textures. If the entry for level 1
    // is 2, body and head both take their texture 2, so the two lists must keep the same order.
    rescue::dress(bodyMat, bodyTextures, textureIndex[level]);
    rescue::dress(headMat, headTextures, textureIndex[level]);
}
