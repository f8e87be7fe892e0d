#pragma once

#include <array>
#include <optional>

#include "platform/animation/listeners.h"
#include "platform/physics/listeners.h"
#include "platform/physics/queries.h"
#include "traversal/climbing/grab_point.h"
#include "traversal/input/generic_input.h"

struct vLine_KRV;

/// Free climbing: grabs a tagged wall, moves over it, jumps gaps, climbs onto its top and drops off. Its subclasses
/// say how the hero is taken from whatever walks him, and how he is given back.
class Climber : public Component,
                public anim::RootMotionListener,
                public anim::IkListener,
                public physics::ContactListener {
public:
    Ref<Object> handTarget;  ///< A child at the place where the hands meet the wall.
    LayerMask draggableWall;
    LayerMask obstacle;
    bool moveUsingRootMotion = true;
    float climbSpeed = 0;
    bool autoClimbEdge = true;  ///< Pushing up at the top climbs onto it; otherwise `climbEdgeInput` does.
    GenericInput climbEdgeInput{.keyboard = "E", .joystick = "A", .mobile = "A"};
    GenericInput enterExitInput{.keyboard = "Space", .joystick = "X", .mobile = "X"};
    GenericInput climbJumpInput{.keyboard = "Space", .joystick = "X", .mobile = "X"};
    std::string cameraState = "Default";
    float climbStaminaCost = 0;
    float jumpClimbStaminaCost = 0;
    float staminaRecoveryDelay = 1.5f;
    float minSurfaceAngle = 30;  ///< Degrees between a wall's normal and up.
    float maxSurfaceAngle = 160;
    List<std::string> draggableTags{"FreeClimb"};
    float climbEnterSpeed = 5;
    float climbEnterMaxDistance = 1;
    float lastPointDistanceH = 0.4f;  ///< How far the wall must go on: sideways, up and down.
    float lastPointDistanceVUp = 0.2f;
    float lastPointDistanceVDown = 1.25f;
    float offsetHandTarget = -0.2f;  ///< From the hands up to the centre of the probes.
    float offsetBase = 0.35f;        ///< From the capsule's lower centre up to the base probes.
    float climbUpMinThickness = 0.3f;
    float climbUpMinSpace = 0.5f;
    float climbJumpDistance = 2;
    float climbJumpDepth = 2;
    float climbUpHeight = 2;  ///< In capsule heights: a wall this tall is entered from the ground.
    Vec3 offsetHandPositionL;
    Vec3 offsetHandPositionR;
    std::string animatorStateHierarchy;  ///< The path of the climbing states.
    bool debugRays = false;              ///< Draws the probes of the topics below.
    bool debugClimbMovement = true;
    bool debugClimbUp = false;
    bool debugClimbJump = false;
    bool debugBaseRotation = false;
    bool debugHandIK = false;
    Bindings onEnterClimb;
    Bindings onExitClimb;

    vDragInfo dragInfo;
    vDragInfo jumDragInfo;  ///< Where a jump lands.
    float horizontal = 0;
    float vertical = 0;
    bool canMoveClimb = false;  ///< The wall goes on in the direction last pushed.
    bool inClimbUp = false;
    bool inClimbJump = false;
    bool inAlingClimb = false;  ///< Lining up for a climb-up.
    bool inClimbEnter = false;  ///< Lining up with the wall after an entry from the air.
    bool climbEnterGrounded = false;
    bool climbEnterAir = false;
    Vec3 upPoint;           ///< Where a climb-up puts the hands.
    float oldInput = 0.1f;  ///< The time of the last entry or exit.
    Quat jumpRotation;
    Vec3 input;  ///< The stick, as (right, 0, up).
    Vec3 lastInput;
    float ikWeight = 0;
    float posTransition = 0;  ///< Eases the movement in, 0..1.
    Vec3 targetPositionL;     ///< Where the hands touch the wall, in body space.
    Vec3 targetPositionR;
    Vec3 lHandPos;  ///< The hands' corrections of this frame, in world space.
    Vec3 rHandPos;
    mutable physics::Hit hit;  ///< The last probe's result.
    // These have no effect.
    Vec3 jumpPoint;
    float rotationTransition = 0;
    Quat lastRotation;

    /// Takes hold of the wall ahead; does nothing when none is in reach.
    void EnterClimb();
    /// Gives the hero back. One who was not hanging is not moved.
    void ExitClimb();
    bool IsValidPoint(Vec3 normal, const std::string& tag) const;
    bool IsInLayerMask(int layer, LayerMask mask) const;
    /// Rolls the body toward a volume tagged "ClimbDirection".
    void OnTriggerStayEvent(physics::Collider& volume);
    /// Whether climbing may be worked out this frame.
    virtual bool CheckClimbCondictions() = 0;
    virtual void StaminaConsumption() {}
    Vec3 handTargetPosition() const;
    /// Whether the hero is on the wall or in one of its moves, so that nothing else may move him.
    bool holdsHero() const;
    /// Whether the other climbers of the hero must keep out of its way.
    virtual bool isEngaged() const { return holdsHero(); }

protected:
    /// The parts of the hero.
    struct Rig {
        Ref<anim::Animator> animator;
        Ref<physics::Body> body;
        Ref<physics::CapsuleCollider> capsule;
        LayerMask ground;
    };

    /// What a climber writes to the log at each moment; null for nothing.
    struct Messages {
        const char* wallFound = nullptr;
        const char* grabbed = nullptr;
        const char* entered = nullptr;
        const char* letGo = nullptr;
        const char* climbedDown = nullptr;
        const char* climbedUp = nullptr;
        const char* exited = nullptr;
        const char* entryStep = nullptr;
        const char* climbUpChecked = nullptr;  ///< Followed by whether the stick is ignored.
        const char* climbUpAsked = nullptr;
        const char* lowCeiling = nullptr;
        const char* liningUp = nullptr;
        const char* jumpAlong = nullptr;
        const char* jumpAcross = nullptr;
        const char* jumpPlaying = nullptr;
        const char* jumpFlying = nullptr;
        const char* jumpLanded = nullptr;
        const char* jumpWallFound = nullptr;
    };

    static constexpr float kFade = 0.2f;
    static constexpr float kDeadZone = 0.1f;
    static constexpr float kProbeSetback = 0.5f;  ///< How far behind the hands a probe toward the wall starts.

    void onFrame() override;

    /// Whether the hero could take hold now, if he wanted to.
    bool canGrab() const;
    /// Looks for a wall ahead of the hands, from `setback` behind them, and makes it the grab point.
    bool findWall(float setback = 0);
    /// Enters at the grab point as it stands.
    void takeHold();
    /// Lets go without ceremony, for a hero who is gone or dead.
    void dropHold();
    bool isInState(std::string_view name) const;
    virtual void ApplyClimbMovement();
    virtual void ApplyClimbJump();
    virtual void ApplyRootMotion();
    virtual void ClimbJump();
    virtual void ClimbMovement();

    // What sets the climbers apart.

    virtual Rig rig() const = 0;
    virtual const Messages& messages() const = 0;
    virtual Vec2 readStick() = 0;
    /// The forward push that grabs a wall.
    virtual float grabPush() const = 0;
    /// Multiplies the move floats and the length of a jump.
    virtual float reach() const = 0;
    virtual bool isGrounded() const = 0;
    /// Whatever walks the hero has him now.
    virtual bool isWalking() const = 0;
    /// A rope has him now.
    virtual bool isPulled() const { return false; }
    virtual void takeControl() = 0;
    virtual void returnControl(bool wasHanging) = 0;
    /// How far from the wall an exit puts him; nothing leaves him where he is. `leaning` is toward a slope.
    virtual std::optional<float> exitDistance(bool leaning) = 0;
    /// He wants to climb onto the top; the probes follow.
    virtual void onClimbUpAsked() {}
    /// The wall goes on (true), or he is about to step down onto the ground (false).
    virtual void onProgress(bool /*climbing*/) {}

private:
    void onRootMotion() override;
    void onIk() override;
    void onTriggerStay(physics::Collider& other) override { OnTriggerStayEvent(other); }

    /// Another climber of the same hero is engaged; this one keeps out of its way.
    bool anotherIsEngaged() const;
    void reportHanging() const;
    void ClimbHandle();
    void keepGrabPointAtHands();
    bool canEnterFromGround() const;
    Routine EnterClimbAlignment();
    void stepOffWall();
    Vec3 clearOfScenery(Vec3 landing) const;
    void rideWall();
    void leaveWallParent();

    bool CheckCanMoveClimb();
    vLine_KRV cornerLine(Vec3 ahead, Vec3 inside, Vec3 upward) const;
    void CalculateMovementRotation();
    physics::Hit CheckBasePoint() const;
    void RotateTo(Vec3 direction, Vec3 point);

    void ClimbUpHandle();
    void CheckClimbUp(bool ignoreInput);
    physics::Hit findLedge() const;
    void ClimbUp();
    Routine AlignClimb();

    void ClimbJumpHandle();
    bool isJumpBlocked(Vec3 side) const;

    void placeHand(Vec3& target, Vec3 hand, Vec3 otherHand) const;

    bool isClimbable(const physics::Hit& found) const;
    bool isValidHit(const physics::Hit& found) const;
    /// The first of the lines to meet a wall that `accepts` passes.
    physics::Hit firstWall(std::initializer_list<vLine_KRV> lines, bool (Climber::*accepts)(const physics::Hit&) const,
                           bool topic) const;
    /// Casts the line, and draws it when `topic` is being debugged.
    physics::Hit probe(const vLine_KRV& line, LayerMask mask, bool topic) const;
    physics::Hit rayFrom(Vec3 origin, Vec3 direction, float length, LayerMask mask, bool topic = false) const;
    /// Where the body stands when its hands are at `point`.
    Vec3 bodyPositionFor(Vec3 point) const;
    float radius() const;
    float height() const;
    void setMoveFloats(Vec2 move, float damping = 0) const;
    static void say(const char* message);

    /// The climb-up check, looked at every frame on a wall, by the frame step and by the root-motion step.
    std::array<logging::ChangeLine, 2> climbUpLines_;
    DESCRIBED(Climber);
};
