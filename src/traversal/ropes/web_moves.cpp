#include "traversal/ropes/web_moves.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/kits/character/character.h"
#include "platform/kits/character/character_camera.h"
#include "platform/kits/character/character_input.h"
#include "platform/kits/fighters/damage_receiver.h"
#include "platform/physics/body.h"
#include "platform/render/line.h"
#include "traversal/climbing/character_climber.h"
#include "traversal/ropes/near_enemies.h"

COMPONENT(MyRobeHandler, SwingMoves) {
    FIELDS(Cam_Sdy, Lr, cEmy, PowerParticles, flyHit, thunderBoltHit, DammAge, EffectRadius, move, t);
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
constexpr float kSlowJumpFlagTime = 1;

}  // namespace

void MyRobeHandler::onEnable() {
    FreeClimb = Pkg_Sdy->get<vFreeClimb>();
    TP_inPut = Pkg_Sdy->get<kits::CharacterInput>();
    rbD = Pkg_Sdy->get<physics::Body>();
    aniM = Pkg_Sdy->get<anim::Animator>();
    robe_swing = swingSpiderLayer = aniM->layerIndex("SwingSpider");
}

void MyRobeHandler::onStart() {
    DontCheckRope = false;
    Enemy = scenes::findWithTag("Enemy");
}

void MyRobeHandler::onFrame() {
    if (input::buttonPressed("GrapEnem")) GrapEnemy();
    applyPushes();
    setLinePoint(1, OriginPos->position());
    if (input::buttonPressed("Swing")) throwWeb();
    if (input::buttonPressed("SkySwing")) startSkySwing();

    if (FreeClimb->JumpingBuild) {
        logging::info("JumpingBuild = false");
        callAfter(kJumpFlagTime, &MyRobeHandler::falseJump);
    }
    if (move) MoveTowardBuilding();
    if (TP_inPut->grounded() && std::exchange(jFalsEnd, false)) {
        logging::info("IS_grounded");
        Lr_Off();
    }
    if (getbuild) DetectHurdle();
    if (aniM->getBool("SkyswingSec")) callAfter(kHurdleTime, &MyRobeHandler::Of1);
    if (movegrab) GrabEnemy();
}

void MyRobeHandler::falseJump() { FreeClimb->JumpingBuild = false; }

void MyRobeHandler::throwWeb() {
    logging::info("Wall Zip");
    FreeClimb->ExitClimb();
    faceCameraHeading();
    val_Smooth(kZipSmoothing);
    setZipPose(true);
    Lr_On();

    const Object& lens = *Cam_Sdy->object().child(0);
    ray = {lens.position(), lens.forward()};
    const physics::Hit wall = physics::raycast(ray.origin, ray.direction, kAimRange, BuilWall);
    if (!wall) return;
    hit = wall;
    setLinePoint(0, hit.point);
    noteThrow();
    move = true;
}

void MyRobeHandler::MoveTowardBuilding() {
    if (!advanceZip(t, hit.point) || !move) return;
    endZip(t);
    if (FreeClimb->dragInfo.canGo) logging::info("freeclimbcango=true");
    rbD->setKinematic(false);
    move = false;
    val_Smooth(kRestSmoothing);
    logging::info("Tvalue  zero{}", text::shortest(t));
}

void MyRobeHandler::startSkySwing() {
    getbuild = true;
    aniM->setBool("SkyswingSec", false);
    End = false;
    FreeClimb->ExitClimb();
    kits::Character& character = *sibling<kits::Character>();
    character.jumpHeight = kSwingJumpHeight;
    character.jump(false);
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

void MyRobeHandler::GrapEnemy() {
    const Ref<Object> target = cEmy->ce_Current;
    if (!target) return;
    object().lookAt(target->position());
    setLinePoint(0, target->child(kGrabPointChild)->position());
    setSwingLayer(true);
    aniM->setTrigger("ropethow");
}

void MyRobeHandler::Startjum1() {
    const Ref<Object> target = cEmy->ce_Current;
    if (!target) return;
    movegrab = true;
    firstPos = object().position();
    secondPos = target->position();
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
    if (PowerParticles) {
        spawnHere(PowerParticles);
        spawnHere(flyHit);
    }
    const Object& hero = object();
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

void MyRobeHandler::spawnHere(const Ref<Object>& effect) { spawn(effect, object().position(), effect->rotation()); }

void MyRobeHandler::val_Smooth(float smoothing) { Cam_Sdy->states[0].smoothDamp = smoothing; }

void MyRobeHandler::setFraming(float height, float distance) {
    Cam_Sdy->states[0].height = height;
    Cam_Sdy->states[0].defaultDistance = distance;
}

void MyRobeHandler::onSwingReleased() { val_Smooth(kReleaseSmoothing); }

void MyRobeHandler::SwingFall() {
    SwingMoves::SwingFall();
    Lr_Off();
}

void MyRobeHandler::SwingFallF() {
    SwingMoves::SwingFallF();
    Lr_Off();
}

void MyRobeHandler::jumpstart() {
    SwingMoves::jumpstart();
    Cam_Sdy->states[0].height = kSwingHeight;
}

void MyRobeHandler::downcam() { Cam_Sdy->states[0].height = kRestHeight; }

void MyRobeHandler::disch() { setFraming(kCloseHeight, kCloseDistance); }

void SwingSpider::onEnable() {
    FreeClimb = Pkg_Sdy->get<vFreeClimb>();
    rbD = Pkg_Sdy->get<physics::Body>();
    aniM = Pkg_Sdy->get<anim::Animator>();
    swingSpiderLayer = aniM->layerIndex("SwingSpider");
}

void SwingSpider::onFrame() {
    if (FreeClimb->JumpingBuild) callAfter(kSlowJumpFlagTime, &SwingSpider::falseJump);
}

void SwingSpider::falseJump() { FreeClimb->JumpingBuild = false; }

void SwingSpider::DetectHurdle() {
    if (!physics::raycast(rayEmitPoint->position(), rayEmitPoint->forward(), rayLength, detectionLayer)) return;
    StopLayer();
    logging::info("Is hit");
}

void SwingSpider::StopLayer() {
    aniM->setLayerWeight(swingSpiderLayer, 0);
    aniM->setBool("SpiderJump", false);
}
