/*
 * Turns button presses into moves that carry the hero, and tunes the camera around them. A zip or
 * sky swing first takes him out of his climb, then aims, sets the line's far end and starts the
 * pose; later calls advance the timer and tidy up when it runs out. The grab begins with a clip,
 * whose events show the line and start the glide. All three moves share the timer t, so each must
 * leave it at 0 for the next.
 */
#include "traversal/ropes/web_moves.h"

#include "movement/walking/walker.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/kits/character/character.h"
#include "platform/kits/character/character_camera.h"
#include "platform/kits/character/character_input.h"
#include "platform/kits/fighters/damage_receiver.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "traversal/climbing/swing_climber.h"
#include "traversal/ropes/near_enemies.h"
#include "traversal/ropes/rope_guard.h"

COMPONENT(MyRobeHandler, SwingMoves) {
    FIELDS(Cam_Sdy, skySwingButton, Lr, cEmy, PowerParticles, flyHit, thunderBoltHit, DammAge, EffectRadius, move, t);
    FIELDS(Enemyy, JumpBlast, dis);
    OPERATIONS(GrapEnemy, DetectHurdle, MoveTowardBuilding, MoveForSkySwing, Power_AcTive);
    OPERATIONS(downcam, disch, Startjum1, DisablePowerJump);
}

COMPONENT(SwingSpider, Component) {
    FIELDS(detectionLayer, Pkg_Sdy, rayLength, rayEmitPoint, distanceground, lr, startPoint, endpoint, midpoint);
    OPERATIONS(DetectHurdle);
}

namespace {

// The camera's smoothing, height and distance.
constexpr float kRestSmoothing = 0.43f;
constexpr float kZipSmoothing = 22;
constexpr float kReleaseSmoothing = 1.5f;
constexpr float kRestHeight = 2;
constexpr float kRestDistance = 4;
constexpr float kSwingHeight = 3;
constexpr float kSwingDistance = 6;
constexpr float kCloseHeight = 1.5f;
constexpr float kCloseDistance = 3.5f;

constexpr float kSwingJumpHeight = 1;
constexpr int kGrabPointChild = 2;
constexpr float kGrabStandOff = 0.7f;  ///< Metres between him and the enemy at the end of a grab.
constexpr float kSlowJumpFlagTime = 1;

}  // namespace

void MyRobeHandler::onEnable() {
    FreeClimb = Pkg_Sdy->get<SwingClimber>();
    TP_inPut = Pkg_Sdy->get<kits::CharacterInput>();
    walker_ = Pkg_Sdy->get<Walker>();
    rbD = Pkg_Sdy->get<physics::Body>();
    aniM = Pkg_Sdy->get<anim::Animator>();
    // The base class switches the layer through robe_swing, so that index must be set here as well
    // as swingSpiderLayer.
    robe_swing = swingSpiderLayer = aniM->layerIndex("SwingSpider");
}

void MyRobeHandler::onStart() {
    DontCheckRope = false;
    Enemy = scenes::findWithTag("Enemy");
}

void MyRobeHandler::onFrame() {
    if (input::buttonPressed("GrapEnem") && !anotherRopeMoves(*this)) GrapEnemy();
    applyPushes();
    setLinePoint(1, OriginPos->position());
    if (input::buttonPressed("Swing") && !anotherRopeMoves(*this)) throwWeb();
    if (!skySwingButton.empty() && input::buttonPressed(skySwingButton) && !anotherRopeMoves(*this)) startSkySwing();

    if (FreeClimb->JumpingBuild) {
        logging::info("JumpingBuild = false");
        callAfter(kJumpFlagTime, &MyRobeHandler::falseJump);
    }
    if (move) MoveTowardBuilding();
    // The ground test comes first, so the flag survives while he is in the air and is used up
    // once, on landing. Swapped round, the first airborne frame would clear it and the line would
    // stay.
    if (standsOnGround() && std::exchange(jFalsEnd, false)) {
        logging::info("IS_grounded");
        Lr_Off();
    }
    if (getbuild) DetectHurdle();
    if (aniM->getBool("SkyswingSec")) callAfter(kHurdleTime, &MyRobeHandler::Of1);
    if (movegrab) GrabEnemy();
}

bool MyRobeHandler::standsOnGround() const { return TP_inPut ? TP_inPut->grounded() : walker_->grounded(); }

void MyRobeHandler::falseJump() { FreeClimb->JumpingBuild = false; }

void MyRobeHandler::throwWeb() {
    logging::info("Wall Zip");
    FreeClimb->ExitClimb();
    releaseHero(*this);
    // He must turn before noteThrow, which builds its rotation from his right axis.
    faceCameraHeading();
    val_Smooth(kZipSmoothing);
    setZipPose(true);

    const Object& lens = Cam_Sdy ? *Cam_Sdy->object().child(0) : render::Camera::main()->object();
    ray = {lens.position(), lens.forward()};
    // A miss leaves hit, the far end and move as they were, while the pose and the line start
    // either way. On a hit, the far end must be set before Lr_On, which aims the growing line at
    // it.
    if (const physics::Hit wall = physics::raycast(ray.origin, ray.direction, kAimRange, BuilWall)) {
        hit = wall;
        setLinePoint(0, hit.point);
        noteThrow();
        move = true;
    }
    Lr_On();
}

/// A climber may take hold of the wall before the zip has run out; then the zip ends there and leaves him to it.
void MyRobeHandler::MoveTowardBuilding() {
    const bool held = move && isHeldElsewhere(*this, nullptr);
    // When he is held, advanceZip is not called at all, so the glide cannot drag him off his new
    // hold. Otherwise this returns each frame until t passes 1: at t = 0.5 he glides on, at 1.002
    // the zip ends. The last test keeps a call made outside a zip from ending anything.
    if (!held && (!advanceZip(t, hit.point) || !move)) return;
    endZip(t);
    if (FreeClimb->dragInfo.canGo) logging::info("freeclimbcango=true");
    // Whoever holds him now decides the state of the body, so it is given back to physics only if
    // nobody does.
    if (!held) rbD->setKinematic(false);
    move = false;
    val_Smooth(kRestSmoothing);
    logging::info("Tvalue  zero{}", text::shortest(t));
}

void MyRobeHandler::startSkySwing() {
    getbuild = true;
    aniM->setBool("SkyswingSec", false);
    // An End left over from the last swing would let this one finish on the timer alone, without
    // waiting for its clip.
    End = false;
    FreeClimb->ExitClimb();
    releaseHero(*this);
    if (const Ref<kits::Character> character = sibling<kits::Character>()) {
        character->jumpHeight = kSwingJumpHeight;
        character->jump(false);
    }
    logging::info("Sky Swing");
    faceCameraHeading();
    rbD->useGravity = false;

    if (const auto anchor =
            physics::raycast(forSkyRayOrigin->position(), forSkyRayOrigin->forward(), kAimRange, BuilWall)) {
        hit = anchor;
        setLinePoint(0, hit.point);
    }
    val_Smooth(kSwingSmoothing);
    setFraming(kSwingHeight, kSwingDistance);
    playSkySwing();
    skySwingMove = true;
}

// Does nothing but run the timer until both it and the clip are done. Then gravity returns and the
// camera goes back to height 2, distance 4 and smoothing 0.43.
void MyRobeHandler::MoveForSkySwing() {
    if (!advanceSkySwing(t)) return;
    endSkySwing(t);
    skySwingMove = false;
    val_Smooth(kRestSmoothing);
    setFraming(kRestHeight, kRestDistance);
}

void MyRobeHandler::DetectHurdle() {
    if (!probeAhead(BuilWall)) return;
    logging::info("Is hit");
    aniM->setBool("SkyswingSec", true);
}

void MyRobeHandler::Of1() {
    aniM->setBool("SkyswingSec", false);
    getbuild = false;
}

/// An enemy without a grab point is held by his feet.
void MyRobeHandler::GrapEnemy() {
    const Ref<Object> target = cEmy->ce_Current;
    if (!target) return;
    releaseHero(*this);
    object().lookAt(target->position());
    // The grab point is child 2, so the enemy needs at least three children; with two or fewer the
    // line goes to his own position.
    const Ref<Object> grip = target->childCount() > kGrabPointChild ? target->child(kGrabPointChild) : target;
    setLinePoint(0, grip->position());
    // Taking the layer also makes this set the leader, without which Startjum and Startjum1 would
    // ignore their clip events and neither line nor glide would start.
    setSwingLayer(true);
    aniM->setTrigger("ropethow");
}

/// He stops just short of the enemy, or their two bodies would be thrown apart.
void MyRobeHandler::Startjum1() {
    // The enemy is looked up again because the current one may have changed or gone since the
    // button was pressed.
    const Ref<Object> target = cEmy->ce_Current;
    if (!target || !leadsClips()) return;
    movegrab = true;
    firstPos = object().position();
    const Vec3 way = math::flat(target->position() - firstPos);
    // The stand-off is capped by the distance left, so he is never moved backward. From 5 m away
    // he travels 4.3 m; from 0.5 m the cap is 0.5 and he stays where he is on the level.
    secondPos = target->position() - math::normalized(way) * std::min(kGrabStandOff, math::length(way));
    disrt = target->rotation();
}

void MyRobeHandler::GrabEnemy() {
    if (!advanceGrab(t)) return;
    endGrab(t);
    Lr_Off();
}

void MyRobeHandler::Power_AcTive() {
    if (!aniM->getBool("IsGrounded")) return;
    sibling<physics::Body>()->setKinematic(false);
    aniM->play("PowerPunch");
    spawnHere(thunderBoltHit);
}

void MyRobeHandler::DisablePowerJump() {
    if (!leadsClips()) return;
    if (PowerParticles) {
        spawnHere(PowerParticles);
        spawnHere(flyHit);
    }
    const Object& hero = object();
    // The sphere is as wide as it travels: with a radius of 6 it sweeps from 6 m behind him to 12
    // m ahead. Colliders without a receiver beside them are passed over.
    for (const physics::Hit& struck :
         physics::sphereCastAll(hero.position(), EffectRadius, hero.forward(), EffectRadius, IgnoreLayerR)) {
        if (const auto receiver = struck.collider->sibling<kits::DamageReceiver>()) {
            receiver->takeDamage({.amount = static_cast<float>(DammAge),
                                  .sender = object(),
                                  .receiver = receiver->object(),
                                  .hitPosition = struck.point});
        }
    }
    aniM->setBool("PowerPunch", false);
}

// The effect keeps its own rotation, not the hero's. It must be set, since that rotation is read
// here.
void MyRobeHandler::spawnHere(const Ref<Object>& effect) { spawn(effect, object().position(), effect->rotation()); }

kits::CameraState* MyRobeHandler::framing() const { return Cam_Sdy ? &Cam_Sdy->states[0] : nullptr; }

void MyRobeHandler::val_Smooth(float smoothing) {
    if (kits::CameraState* state = framing()) state->smoothDamp = smoothing;
}

void MyRobeHandler::setFraming(float height, float distance) {
    if (kits::CameraState* state = framing()) {
        state->height = height;
        state->defaultDistance = distance;
    }
}

void MyRobeHandler::onSwingReleased() { val_Smooth(kReleaseSmoothing); }

void MyRobeHandler::SwingFall() {
    // The base method's own check returns only from the base method, so without this one Lr_Off
    // would still run for a set that does not lead.
    if (!leadsClips()) return;
    SwingMoves::SwingFall();
    Lr_Off();
}

void MyRobeHandler::SwingFallF() {
    if (!leadsClips()) return;
    SwingMoves::SwingFallF();
    Lr_Off();
}

void MyRobeHandler::jumpstart() {
    SwingMoves::jumpstart();
    kits::CameraState* state = framing();
    if (state && leadsClips()) state->height = kSwingHeight;
}

void MyRobeHandler::downcam() {
    kits::CameraState* state = framing();
    if (state && leadsClips()) state->height = kRestHeight;
}

void MyRobeHandler::disch() {
    if (leadsClips()) setFraming(kCloseHeight, kCloseDistance);
}

void SwingSpider::onEnable() {
    FreeClimb = Pkg_Sdy->get<SwingClimber>();
    rbD = Pkg_Sdy->get<physics::Body>();
    aniM = Pkg_Sdy->get<anim::Animator>();
    swingSpiderLayer = aniM->layerIndex("SwingSpider");
}

void SwingSpider::onFrame() {
    // This waits 1 s where MyRobeHandler waits 0.2 s, so with both on one climber the handler
    // clears the flag first.
    if (FreeClimb->JumpingBuild) callAfter(kSlowJumpFlagTime, &SwingSpider::falseJump);
}

void SwingSpider::falseJump() { FreeClimb->JumpingBuild = false; }

// Ends only the pose. A zip that MyRobeHandler is running keeps its timer and goes on gliding.
void SwingSpider::DetectHurdle() {
    if (!physics::raycast(rayEmitPoint->position(), rayEmitPoint->forward(), rayLength, detectionLayer)) return;
    StopLayer();
    logging::info("Is hit");
}

void SwingSpider::StopLayer() {
    aniM->setLayerWeight(swingSpiderLayer, 0);
    aniM->setBool("SpiderJump", false);
}
