/*
 * Aims a ray each frame, pulls the hero to the point it hit and then lets him climb there.
 * `beginPull` sets `Rope_Start` and takes gravity and the controls away; after `timer` seconds
 * `Rope_Mid` lets `pull` move him. The pull ends near the target or on touching a tagged trigger,
 * and `arrive` swaps `Rope_Start` for `Rope_Climb`. From then on the physics step moves him by the
 * stick until `letGo` or `endRopeClimb`. Whoever ends a pull or a climb must also restore gravity,
 * and `giveBack` restores the controls with it.
 */
#include "traversal/ropes/rope_pull.h"

#include "movement/walking/hero_character.h"
#include "movement/walking/hero_control.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/line.h"
#include "traversal/climbing/rope_climber.h"
#include "traversal/ropes/rope_guard.h"

COMPONENT(TPC_RopeHandler, Component) {
    FIELDS(call, _Player, m_Rigidbody, m_Animator, m_Capsule, Input_Up_Down, Input_Left_Right, tpc_cha, tpc_con);
    FIELDS(vfc_sa, uiCanvas, P_RC_Start, P_RC_LineRenderer, C_RC_Start, C_RC_LineRenderer, RC_Length, RC_Color);
    FIELDS(RC_Building_Found, RC_Building_Layer, RC_Building_Tag, RC_Building_Obj, RC_Building_Target, RC_Target);
    FIELDS(ropeButton, timer, speed, distance, Rope_Throw, Rope_Start, Rope_Mid, Rope_Climb, m_Grounded, m_Jump);
    FIELDS(m_Up, m_Down, m_Left, m_Right, detectionRange, turnSpeed, isTurningLeft, isTurningRight);
    OPERATIONS(Btn_Call_Rope, Btn_Cha_Con, Btn_Ui_Chk, Btn_Call_Move, Btn_Call_Stop, AUpdate);
}

namespace {

constexpr Color kAimHit{0, 1, 0, 1};
constexpr Color kAimMiss{1, 0, 0, 1};
constexpr float kArrivalTurnRate = 100;
constexpr float kLeastPush = 0.3f;
constexpr float kClimbSpeed = 2;
constexpr float kWalkDamping = 0.01f;
constexpr float kClimbDamping = 0.02f;
constexpr float kFootRayLift = 0.1f;
constexpr float kFootRayLength = 0.3f;
constexpr float kWallGrace = 0.5f;  ///< Seconds on the rope without a wall in reach before he lets go of it.

}  // namespace

void TPC_RopeHandler::onEnable() { P_RC_LineRenderer->setEnabled(false); }

// Turns the hero to the heading of the aim, keeping this object's pitch and roll. The pull itself
// waits for the next `onFrame`, which reads `call`.
void TPC_RopeHandler::Btn_Call_Rope() {
    call = true;
    const Vec3 angles = object().eulerAngles();
    _Player->setEulerAngles({angles.x, C_RC_Start->eulerAngles().y, angles.z});
}

void TPC_RopeHandler::Btn_Cha_Con(bool enabled) {
    tpc_cha->setEnabled(enabled);
    tpc_con->setEnabled(enabled);
}

void TPC_RopeHandler::Btn_Ui_Chk(bool shown) { setShown(uiCanvas, shown); }

void TPC_RopeHandler::onFrame() {
    aim();
    // The request is cleared whether or not a pull can start, so one made without a target is
    // dropped and does not fire later.
    const bool asked = std::exchange(call, false) || input::keyPressed(ropeButton);
    if (asked && RC_Building_Found && !Rope_Start && !anotherRopeMoves(*this)) {
        // This has to come before `beginPull`: ending a rope climb turns gravity and the controls
        // on, and `beginPull` must have the last word on both.
        releaseHero(*this);
        beginPull();
    }
    if (Rope_Start && Rope_Mid) pull();
    if (Rope_Climb) watchWall();
    if (!Rope_Start && !RC_Building_Found) return;
    C_RC_LineRenderer->points = {C_RC_Start->position(), RC_Building_Target};
    P_RC_LineRenderer->points = {P_RC_Start->position(), RC_Building_Target};
}

void TPC_RopeHandler::aim() {
    hit = physics::raycast(C_RC_Start->position(), C_RC_Start->forward(), RC_Length, RC_Building_Layer);
    // Nothing counts as found during a rope climb, so no new pull can start from the rope.
    const bool found = hit && !Rope_Climb;
    RC_Color = found ? kAimHit : kAimMiss;
    // During a pull a miss still clears the found object, but a new hit does not replace it, and
    // the target point stays fixed. The line and the movement therefore keep to the place first
    // aimed at.
    if (!found || !Rope_Start) {
        RC_Building_Found = found;
        RC_Building_Obj = found ? hit.object() : nullptr;
    }
    if (!Rope_Start) RC_Building_Target = found ? hit.point : math::kZero;
}

void TPC_RopeHandler::beginPull() {
    // Kept apart from `RC_Building_Obj`, which `aim` clears if the ray misses while he is under
    // way. `awaitArrival` needs to know the wall's tag after that.
    pulledTo_ = RC_Building_Obj;
    Rope_Start = true;
    Rope_Throw = true;
    m_Rigidbody->useGravity = false;
    // `pull` sets the position directly, so the body is kinematic to keep forces from working
    // against it.
    m_Rigidbody->setKinematic(true);
    P_RC_LineRenderer->setEnabled(true);
    m_Animator->setBool("myRope", true);
    Btn_Cha_Con(false);
    Btn_Ui_Chk(false);
    if (!isCallPending(&TPC_RopeHandler::Btn_Call_Move)) callAfter(timer, &TPC_RopeHandler::Btn_Call_Move);
}

void TPC_RopeHandler::Btn_Call_Move() {
    // The pull may already have ended on a trigger during the delay. Without the check `Rope_Mid`
    // would stay set with no pull under way.
    if (Rope_Start) Rope_Mid = true;
}

void TPC_RopeHandler::pull() {
    // A speed of 20 and a frame of 0.02 seconds give a step of 0.4 units.
    step = speed * timing::delta();
    _Player->setPosition(math::moveTowards(_Player->position(), RC_Building_Target, step));
    // `distance` must be set above its default of 0, as a remaining gap of 0 still passes this
    // test and the pull would not end here.
    if (math::distance(_Player->position(), RC_Building_Target) >= distance) return;
    Btn_Call_Stop();
    startRoutine(awaitArrival());
}

void TPC_RopeHandler::Btn_Call_Stop() {
    Rope_Mid = false;
    Rope_Throw = false;
    m_Rigidbody->setKinematic(false);
    P_RC_LineRenderer->setEnabled(false);
    m_Animator->setBool("myRope", false);
}

/// A pull that has ended short of a climbable trigger starts the rope climb all the same when it was aimed at a
/// climbable wall, and otherwise gives the hero back.
Routine TPC_RopeHandler::awaitArrival() {
    // `Rope_Start` is still set here. Waiting one physics step lets a trigger that he touches call
    // `arrive` first, which clears the flag and leaves nothing to do.
    co_await until::physicsStep();
    if (!Rope_Start) co_return;
    if (pulledTo_ && pulledTo_->hasTag(RC_Building_Tag)) {
        arrive();
        co_return;
    }
    Rope_Start = false;
    giveBack();
}

void TPC_RopeHandler::giveBack() {
    m_Rigidbody->useGravity = true;
    Btn_Cha_Con(true);
    Btn_Ui_Chk(true);
}

void TPC_RopeHandler::onTriggerEnter(physics::Collider& other) {
    // No pull is required: walking into a tagged trigger starts the rope climb as well, unless
    // `arrive` refuses.
    if (other.hasTag(RC_Building_Tag)) arrive();
}

void TPC_RopeHandler::arrive() {
    // He is left alone if the climber already drags him or if another climber or rope move has
    // him. The own climber is passed along so that its hold alone does not count as elsewhere.
    if ((vfc_sa && vfc_sa->dragInfo.inDrag) || isHeldElsewhere(*this, vfc_sa.get())) return;
    logging::info("R__ Building Done");
    Btn_Call_Stop();
    Rope_Start = false;
    Rope_Climb = true;
    // This turn is made once, not every frame. The factor is 1, the whole turn, for a frame of
    // 0.01 seconds; a frame of 0.004 seconds gives 0.4 and leaves him partly turned.
    _Player->setRotation(math::slerp(_Player->rotation(), RC_Target->rotation(), timing::delta() * kArrivalTurnRate));
    m_Animator->setBool("myClimb", true);
    Btn_Ui_Chk(true);
}

void TPC_RopeHandler::endRopeClimb() {
    // The exchange makes a repeated call harmless, so the climber and `letGo` may both end the
    // same climb.
    if (!std::exchange(Rope_Climb, false)) return;
    m_Animator->setBool("myClimb", false);
    m_Rigidbody->useGravity = true;
}

void TPC_RopeHandler::onPhysicsStep() {
    if (!Rope_Climb) return;
    // Tested before any movement, so the step in which he reaches the ground does not push him
    // further down.
    if (hasClimbedDown()) {
        letGo();
        return;
    }
    AUpdate();
    Input_Up_Down = input::axis("Vertical");
    const int rise = climbAlong(math::kUp, Input_Up_Down, "Up", "Forward", "InputVertical", upLine_);
    m_Up = rise > 0;
    m_Down = rise < 0;
    Input_Left_Right = input::axis("Horizontal");
    const int shift = climbAlong(math::kRight, Input_Left_Right, "Left", "Turn", "InputHorizontal", sideLine_);
    m_Left = shift > 0;
    m_Right = shift < 0;
}

/// A hero on the rope who has no wall in reach, and has not taken hold of one, lets go of the rope and falls.
void TPC_RopeHandler::watchWall() {
    const bool holding = !vfc_sa || vfc_sa->holdsHero() || vfc_sa->dragInfo.canGo;
    // Any frame with a hold sets the count back to 0. With frames of 0.2 seconds the count goes
    // 0.2, 0.4, 0.6, and he lets go on the third. Without a climber he always counts as holding.
    wallLostFor_ = holding ? 0 : wallLostFor_ + timing::delta();
    if (wallLostFor_ <= kWallGrace) return;
    wallLostFor_ = 0;
    letGo();
}

void TPC_RopeHandler::letGo() {
    endRopeClimb();
    giveBack();
}

bool TPC_RopeHandler::wallGoesOn() const { return !vfc_sa || vfc_sa->dragInfo.canGo; }

/// A hero on the rope who has not taken hold of the wall, and comes down onto the ground, stands on it again.
bool TPC_RopeHandler::hasClimbedDown() const {
    // Only a clear push down counts: -0.3 is still ignored, -0.31 goes on to the ground test.
    if ((vfc_sa && vfc_sa->holdsHero()) || input::axis("Vertical") >= -kLeastPush) return false;
    // The ray starts 0.1 above his position and is 0.3 long, so it finds ground down to 0.2 below
    // him. The lift keeps it from starting inside ground he already touches, and his own colliders
    // are skipped.
    const Vec3 feet = _Player->position() + math::kUp * kFootRayLift;
    return static_cast<bool>(physics::raycast(feet, -math::kUp, kFootRayLength,
                                              {physics::kDefaultLayers, physics::Triggers::Skip, &*_Player}));
}

int TPC_RopeHandler::climbAlong(Vec3 axis, float push, const char* name, const char* walkFloat, const char* climbFloat,
                                logging::ChangeLine& line) {
    // A push of up to 0.3 either way is treated as rest. The climb value drops to 0 at once, while
    // the walk value keeps what it last had.
    if (std::abs(push) <= kLeastPush) {
        line.info("R__ Building {} ==", name);
        m_Animator->setFloat(climbFloat, 0);
        return 0;
    }
    line.info("R__ Building {} {}", name, push > 0 ? "++" : "--");
    m_Animator->dampFloat(walkFloat, push, kWalkDamping, timing::delta());
    m_Animator->dampFloat(climbFloat, push, kClimbDamping, timing::delta());
    // Along the wall only: past its top or its side he would rise or drift into the air.
    if (wallGoesOn()) object().moveBy(axis * (math::sign(push) * kClimbSpeed * timing::delta()));
    // The direction is given even when the wall does not go on and he stayed where he was, so the
    // flags and the animation follow the stick and not the movement. The strength of the push does
    // not change the speed, only its sign does.
    return push > 0 ? 1 : -1;
}

void TPC_RopeHandler::AUpdate() {
    findEdges();
    if (!isTurningLeft && !isTurningRight) return;
    // The goal is always 90 degrees from where he faces now, so he keeps turning while a flag is
    // set. With `turnSpeed` 2 and a step of 0.02 seconds he turns 0.04 of that, 3.6 degrees.
    const Quat goal = math::euler(0, isTurningLeft ? -90 : 90, 0) * object().rotation();
    object().setRotation(math::slerp(object().rotation(), goal, turnSpeed * timing::delta()));
}

void TPC_RopeHandler::findEdges() {
    const Vec3 position = object().position();
    for (const Ref<physics::Collider>& near : physics::overlapSphere(position, detectionRange)) {
        const Ref<physics::BoxCollider> box = near->sibling<physics::BoxCollider>();
        if (!box || !near->hasTag("Building")) continue;
        const Bounds bounds = box->bounds();
        // For a box from x 0 to 10 and a range of 0.5, he turns left from 9.5 up and right from
        // 0.5 down. Left wins where both hold, as on a very narrow box. With several buildings
        // near, the last one looked at decides.
        isTurningLeft = position.x >= bounds.max.x - detectionRange;
        isTurningRight = !isTurningLeft && position.x <= bounds.min.x + detectionRange;
    }
}
