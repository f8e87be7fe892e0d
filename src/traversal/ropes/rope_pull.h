#pragma once

#include "platform/input/input.h"
#include "platform/math/color.h"
#include "platform/physics/listeners.h"
#include "platform/physics/queries.h"

namespace anim {
class Animator;
}
namespace render {
class Line;
}
class ThirdPersonCharacternew;
class ThirdPersonUserControlnew;
class vFreeClimb_SA;

/// Pulls the hero in a straight line to the point aimed at. Touching a climbable trigger, or coming to rest at a
/// climbable wall, starts the rope climb, in which `vFreeClimb_SA` works and the stick also moves him along the
/// world's x and y, as long as the wall goes on that way. A pull does not start while another climb or rope move has
/// the hero.
class TPC_RopeHandler : public Component, public physics::ContactListener {
public:
    static inline Ref<TPC_RopeHandler> _tpc_rh;

    bool call = false;  ///< A pull was asked for this frame.
    Ref<Object> _Player;
    Ref<physics::Body> m_Rigidbody;
    Ref<anim::Animator> m_Animator;
    Ref<physics::CapsuleCollider> m_Capsule;
    float Input_Up_Down = 0;
    float Input_Left_Right = 0;
    Ref<ThirdPersonCharacternew> tpc_cha;
    Ref<ThirdPersonUserControlnew> tpc_con;
    Ref<vFreeClimb_SA> vfc_sa;
    Ref<Object> uiCanvas;    ///< The controls, hidden during a pull.
    Ref<Object> P_RC_Start;  ///< The hand.
    Ref<render::Line> P_RC_LineRenderer;
    Ref<Object> C_RC_Start;  ///< Aims along its forward.
    Ref<render::Line> C_RC_LineRenderer;
    float RC_Length = 100;
    Color RC_Color{1, 0, 0, 1};  ///< Green while the aim is on something.
    physics::Hit hit;
    bool RC_Building_Found = false;
    LayerMask RC_Building_Layer;
    std::string RC_Building_Tag = "FreeClimb";
    Ref<Object> RC_Building_Obj;
    Vec3 RC_Building_Target;
    Ref<Object> RC_Target;  ///< He takes its rotation on arrival.
    input::Key ropeButton = input::Key::X;
    float timer = 0;  ///< Seconds from the throw to the pull.
    float speed = 0;
    float step = 0;
    float distance = 0;  ///< The pull ends this near the target.
    bool Rope_Throw = false;
    bool Rope_Start = false;
    bool Rope_Mid = false;  ///< The pull is moving him.
    bool Rope_Climb = false;
    bool m_Grounded = false;
    bool m_Jump = false;
    bool m_Up = false;
    bool m_Down = false;
    bool m_Left = false;  ///< Set by a push to the right, and `m_Right` by one to the left.
    bool m_Right = false;
    float detectionRange = 0.5f;  ///< The width of a building's edges.
    float turnSpeed = 2;
    bool isTurningLeft = false;
    bool isTurningRight = false;

    void Btn_Call_Rope();
    /// Switches the character and the user control.
    void Btn_Cha_Con(bool enabled);
    void Btn_Ui_Chk(bool shown);
    void Btn_Call_Move();
    void Btn_Call_Stop();
    /// Looks for a building's edge and turns round it.
    void AUpdate();
    /// The climber has let the hero go.
    void endRopeClimb();
    /// Ends the rope climb and gives the hero back to whatever walks him.
    void letGo();

private:
    void onCreate() override { _tpc_rh = this; }
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onTriggerEnter(physics::Collider& other) override;

    void aim();
    void beginPull();
    void pull();
    Routine awaitArrival();
    /// The pull is over: starts the rope climb.
    void arrive();
    void giveBack();
    void watchWall();
    /// The climber finds wall in reach, or in the way he pushes.
    bool wallGoesOn() const;
    bool hasClimbedDown() const;
    void findEdges();
    /// Moves him along one of the world's axes; gives the way he went: -1, 0 or 1.
    int climbAlong(Vec3 axis, float push, const char* name, const char* walkFloat, const char* climbFloat,
                   logging::ChangeLine& line);

    Ref<Object> pulledTo_;   ///< What the pull under way was aimed at.
    float wallLostFor_ = 0;  ///< Seconds on the rope climb without a wall in reach.
    // Lines of the rope climb, which looks at the stick every step.
    logging::ChangeLine upLine_;
    logging::ChangeLine sideLine_;
    DESCRIBED(TPC_RopeHandler);
};
