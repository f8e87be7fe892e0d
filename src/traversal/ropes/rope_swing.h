#pragma once

#include "platform/input/input.h"
#include "traversal/ropes/swing_moves.h"

namespace kits {
class Stick;
}
namespace render {
class Camera;
}
class ThirdPersonCharacternew;
class vFreeClimb_SA;

/// The rope zip (button "Rope", key M) and the sky swing ("SkySwing", N) of a hero who climbs by `vFreeClimb_SA`. It
/// hides two sets of controls meanwhile, and keeps a profile of camera values that it only logs. Neither move starts
/// while another climb or rope move has the hero.
class TPC_Rope : public SwingMoves {
public:
    static inline Ref<TPC_Rope> tpc_rope;

    Ref<render::Camera> CamCam;  ///< Aims the zip.
    Ref<ThirdPersonCharacternew> vTPC_cc;
    Ref<vFreeClimb_SA> FreeClimb;
    Ref<anim::Animator> AniMr_Sdy;
    Ref<physics::Body> Rb_Sdy;
    Ref<render::Line> Lr_Rope;
    Ref<Object> startpoint;      ///< The line's other end.
    List<Ref<Object>> UI_Rope;   ///< Hidden during a rope move or a climb.
    List<Ref<Object>> UI_Other;  ///< Hidden during the sky swing.
    LayerMask gBuil;             ///< What the zip's end can move to as the aim moves.
    LayerMask swingLayer;        ///< What ends the zip's pose.
    bool SwIng2B = false;        ///< A climb is entered again for as long as the climber's flag says it just began.
    /// Keys that do what the two buttons do; `None` where the buttons' own keys serve.
    input::Key ropeKey = input::Key::M;
    input::Key skySwingKey = input::Key::N;

    float totalTime = 0;  ///< Shared by the zip, the grab and the sky swing.
    bool allow_Hit = false;
    bool at_Climb = false;
    bool move2B = false;        ///< Zipping.
    bool move2Self = false;     ///< The second after a zip.
    bool ropeNow = false;       ///< `UI_Rope` is hidden.
    bool Get_Building = false;  ///< The aim is on `gBuil`.

    // The profile: `g_` values on the ground, `b_` values in the air. Each flag is true for the ground.
    bool at_Ground = false;
    bool Limit = false;
    bool Distance = false;
    float disTance = 0;
    float g_Distance = 0;
    float b_Distance = 0;
    bool Smooth = false;
    float smooTh = 0;
    float g_Smooth = 0;
    float b_Smooth = 0;
    bool Height = false;
    float heigHT = 0;
    float g_Height = 0;
    float b_Height = 0;

    // Content may set these; the moves do not read them.
    bool Jump = false;
    float J_tme = 0;
    float J_Chg = 0;
    float J_OrgH = 0;
    Ref<kits::Stick> Pkg_Js;
    Ref<Object> midpoint;
    float distanceground = 0;

    void Chk_Climb(bool climbing);
    /// Takes hold of a building just ahead.
    void DetectHurdleR();
    /// Ends the zip's pose at anything just ahead.
    void DetectHurdleS();
    void MoveForSkySwing();
    void MoveTowardBuilding();
    void eLock_Off();
    /// False begins a rope move and true ends it.
    void GB_Ui(bool onGround);
    /// False begins the sky swing and true ends it.
    void mR_Ui(bool onGround);

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    physics::Body& body() const override { return *Rb_Sdy; }
    anim::Animator& animator() const override { return *AniMr_Sdy; }
    render::Line& line() const override { return *Lr_Rope; }
    void val_Smooth(float smoothing) override;
    void onSwingReleased() override { val_Smooth(g_Smooth); }
    int farEnd() const override { return 1; }

    /// Places both ends of the line.
    void my_LrR_SE();
    void probeBuildings();
    void throwRope();
    void startSkySwing();
    void Update_GB();
    void Js_On();
    void StopLayerS() { setZipPose(false); }
    void Off_GB() { move2Self = false; }
    void Of1();
    void falseJump();
    void falseJumpS() { falseJump(); }

    void setGrounded(bool onGround);
    void onGroundEvent(bool onGround);
    void onGround_Limit(bool onGround);
    void onGround_Distance(bool onGround);
    void onGround_Smooth(bool onGround);
    void onGround_Hight(bool onGround);
    void setHitsAllowed(bool allowed);
    void Hit_Yes() { setHitsAllowed(true); }
    void Hit_No() { setHitsAllowed(false); }

    // Events of the clips.
    void onGround_Yes() { onGroundEvent(true); }
    void onGround_No() { onGroundEvent(false); }
    void chk_Hit();
    void disch();
    void Startjum1();
    // Clips may carry these; they have no effect on this hero.
    void downcam() {}
    void Pad_On() {}
    void Pad_Off() {}
    void beFore() {}
    void aFter() {}
    void Js_Off() {}

    Vec3 zipTarget_;                 ///< The last point that the aim was on.
    bool throwHit_ = false;          ///< `secondPos` is a real place.
    logging::ChangeLine probeLine_;  ///< The building probe looks every frame.
    DESCRIBED(TPC_Rope);
};
