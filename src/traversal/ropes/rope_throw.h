#pragma once

#include "platform/math/color.h"
#include "platform/physics/queries.h"

namespace anim {
class Animator;
}
namespace render {
class Camera;
}
namespace ui {
class Graphic;
}
class my_RopeSpring;
class ThirdPersonCharacternew;
class ThirdPersonUserControlnew;
class vFreeClimb_KRV;

/// Throws a rope at the point under the crosshair, pulls the open-world hero there and hands him to his climber.
class my_RopeThrow : public Component {
public:
    static inline Ref<my_RopeThrow> Instance;

    Ref<anim::Animator> FallCamera;  ///< Kept here for the hero controller.
    Ref<ThirdPersonUserControlnew> TPUC;
    Ref<ThirdPersonCharacternew> TPC;
    Ref<anim::Animator> m_Animator;
    Ref<physics::Body> PlayerRig;
    Ref<physics::CapsuleCollider> PlayerCap;
    Ref<render::Camera> MainCam;
    LayerMask RopeLayer;
    physics::Hit hit;
    Ray ray;
    Ref<ui::Graphic> Crosshair;
    Color ValidColor{0, 1, 0, 1};
    Color InValidColor{1, 0, 0, 1};
    bool isGround = false;
    bool throwRopeChk = false;  ///< A throw is under way: the aim is frozen and the button ignored.
    bool RopeFromBuilding = false;
    bool isThowAble = false;  ///< The aim is on something.
    bool isInAir = false;     ///< He is being pulled.
    float MoveSpeed = 5;
    float RDClimb = 0.5f;  ///< The distance at which he has arrived.
    Ref<my_RopeSpring> Rope;
    Ref<Object> RopeInitialPos;  ///< The hand.
    Ref<Object> RopeFinalPos;    ///< A free marker, moved to the point aimed at.
    Ref<vFreeClimb_KRV> FreeClimb;
    float Dis = 0;          ///< The distance left.
    bool Dis_Once = false;  ///< The capsule passes through things.
    float Dis_min = 0;      ///< The distance at which it turns solid again.
    bool CallOff = false;   ///< This throw's hand-over is still due.
    Vec3 Dir;
    Vec3 dummyRot;  ///< From the hero to the point, at the press.
    Vec3 rotaion;   ///< The facing that he took then.
    Vec3 ReachPosition;

    void Btn_Rope_Now();
    // The two events of the throw clip.
    void GenerateRope();
    void MovePlayer();
    /// Hands over early.
    void OnEnterClimbWithRope();
    /// The climber took hold during the pull.
    void ExtraWork();
    /// Gives the hero back to the player after a moment.
    void Btn_Enable_Control();

private:
    void onCreate() override { Instance = this; }
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;

    void cc_on();
    void cc_off();
    void OnNow();
    void faceRopeEnd();
    void abandonThrow();
    void makeSolid();
    void holdHero();
    void handOver(const char* message);

    DESCRIBED(my_RopeThrow);
};
