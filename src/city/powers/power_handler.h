#pragma once

#include "city/forms/lift.h"
#include "city/powers/laser.h"
#include "city/powers/power_parts.h"
#include "city/weapons/weapon_input.h"
#include "traversal/climbing/character_climber.h"
#include "traversal/ropes/swing_moves.h"

class ThirdPersonOrbitCamBasicnew;
namespace render {
class Camera;
}
class FlyBehaviournew;

/// The hero's powers: flight, gun, power moves, rope, sky swing and grab. It sits beside his animator, whose clips'
/// events time the moves.
class myPowerHandler : public SwingMoves,
                       public ClimbWatcher,
                       public city::Lift,
                       public city::Laser,
                       public city::Ball {
public:
    static inline Ref<myPowerHandler> mph_Inst;

    Ref<ThirdPersonOrbitCamBasicnew> Cam_Sdy;
    Ref<Object> CamCam;  ///< That camera's lens, along which the rope is thrown.
    Ref<Object> Ui_Sdy;  ///< The canvas of the power buttons.
    Ref<Object> Ui_Pad_Sdy, Ui_Move_Sdy;
    Ref<Object> Shedow;
    bool Btn_Remove = false;  ///< The two buttons below are taken away.
    Ref<Object> Btn_Remove_1, Btn_Remove_2;
    bool allow_Hit = false;  ///< He may flinch at bullets.

    // The flight that starts by itself.
    bool TryFly = false;
    bool TF_Active_Level_1 = false;  ///< Also in the first level of Shoot.
    Ref<Object> TF_DoNot_Fly, TF_Do_Fly;
    int _Level = 0, _Mode = 0;

    // The camera on the ground (g) and off it (b). The orbit camera turns all the way round, so the yaw limits are
    // only kept with the rest of each preset.
    float g_min_X = 0, g_max_X = 0, g_Distance = 0, g_Smooth = 0, g_Height = 0;
    float b_min_X = 0, b_max_X = 0, b_Distance = 0, b_Smooth = 0, b_Height = 0;
    Ref<Object> Fast_Effect;
    float min_FOV = 0, max_FOV = 0;

    // Flight.
    bool chk_Fly = false;
    Ref<Object> Fly_Road;  ///< Shown in flight, like `Fly_Partical`.
    List<Ref<Object>> Fly_Partical;
    float Fly_In_Speed = 0, Fly_Out_Speed = 0;  ///< His speed in the air and on foot.
    bool Wings_Allow = false;
    bool Wing = false;
    Ref<Object> Wings;

    // Power moves.
    int powerID = 0, _myPower_Now = 0;
    bool doFly = false;  ///< The thunder flight is being filmed.
    Ref<render::Camera> Main_Cam;
    Ref<Object> Fly_Cam;
    List<Ref<Object>> PowerParticles;  ///< By power.
    Ref<Object> thunderBoltHit, flyPuch, JumpBlast;
    LayerMask IgnoreLayer;  ///< The layers that the moves do hit.
    float DammAge = 0;
    float EffectRadius = 6;
    bool RJ_Now = false;  ///< He is a ball.
    int val = 0;          ///< The ball's last step.
    Ref<Object> auDio;    ///< The ball's sound.

    // The jump.
    bool Jump = false;
    float J_tme = 0;   ///< Seconds for which the powers rest.
    float J_OrgH = 0;  ///< Its height.
    float J_Chg = 0;   ///< Its height during a sky swing.

    // The gun.
    bool RaycASt = false;  ///< The aim is tested.
    bool DisTroy = false;  ///< The aim does harm while he fires.
    bool TakeDam = false, BuLLet = false;
    Ref<ui::Graphic> Aim;
    int rc_DisT = 0;  ///< The aim's reach.
    Ref<Object> Ray_Pos_Rot;
    LayerMask Emy_Layer;
    float BuLLet_Loop = 0;  ///< Seconds between two shots.
    Ref<Object> B_Point_Pos_Rot, BuLL;

    // The web.
    bool allow_WD = false;  ///< The aim does harm while it flies.
    bool Web = false, WebDam = false;
    float HolD = 0;  ///< Seconds from the press to the shot.
    Ref<Object> WebObj, Web_Point_P_R;

    // The enemy to grab.
    bool Emy_fnd = false;
    float Emy_max_Dst = 0;  ///< The square of the reach.
    Ref<Object> Emy_Near;
    List<Ref<Object>> All_Enemy;

    // The rope and the sky swing.
    Ref<render::Line> Lr_Rope;
    Ref<Object> startpoint;  ///< The rope's end at the hand.
    float totalTime = 0;     ///< How far the pull, the swing or the grab has come.
    bool SwIng2B = false;    ///< A swing that meets a wall ends in a climb.
    bool at_Climb = false;
    bool move2B = false;     ///< He is being pulled to a building.
    bool move2Self = false;  ///< He walks into its wall.
    bool ropeNow = false;
    LayerMask swingLayer, gBuil;
    List<Ref<Object>> UI_Rope;   ///< Hidden while he is on the rope or a wall.
    List<Ref<Object>> UI_Other;  ///< Hidden during a swing.
    Ref<Object> SkyPower;

    void my_Fly_On();
    void my_Fly_Off();
    void Now_Up(int value) { press(Up, value); }
    void Now_Down(int value) { press(Down, value); }
    void Fire(int value) { TakeDam = BuLLet = value != 0; }
    void Btn_Jump();
    void On_Fast() { setBoost(true); }
    void Off_Fast() { setBoost(false); }
    void Power_AcTive(int id);
    void Roll_Game(int step);
    void FC_On();
    void FC_Off();
    void eLock_On();
    void eLock_Off();
    void Hit_Yes() { allow_Hit = true; }
    void Hit_No() { allow_Hit = false; }
    /// Offers the power buttons again.
    void Btn_RoLLer_On();
    void Btn_RoLLer_Off();
    void Pad_On() { showAll({Ui_Pad_Sdy, Ui_Move_Sdy}); }
    void Pad_Off() { hideAll({Ui_Pad_Sdy, Ui_Move_Sdy}); }
    void my_LR_Rope();
    void Chk_Climb(bool climbing) override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onPhysicsStep() override;

    physics::Body& body() const override;
    anim::Animator& animator() const override;
    render::Line& line() const override;
    kits::Character& character() const;
    vFreeClimb& climber() const;
    /// Frames the hero from this far behind and this high, at once or with the camera's easing.
    void frame(float distance, float height);

    void val_Smooth(float smoothing) override;
    void onGround_Yes();
    void onGround_No();
    void chk_Hit();
    void useGroundFraming();
    void setBoost(bool boosted);
    void setPowerCanvas(bool enabled);
    void removeButtons();
    /// Ends whatever move is under way, as its clip will send no more events.
    void dropMoves();

    void chk_TryFly();
    void chk_Try();
    void showWings(bool shown);
    /// In flight his flight behaviour moves him, when he has one, and the character kit stands down; on landing the
    /// kit takes him back.
    void handOverFlight(bool flying);
    bool behaviourFlies() const;
    /// Turns him to where the camera looks, as he fires that way.
    void faceAim();
    void Off_Jump();

    void bulletLoop();
    void searchEnemies();
    void testAim();

    void startPower(int id);
    void hold();
    void Effect() { DisablePowerJump(); }
    void DisablePowerJump();
    void On_ConT() { Btn_RoLLer_On(); }
    void StartLaserBeam() { startBeam(); }
    void wait() { endBeam(); }
    void strikeAround();
    /// An event of the ball and of the swing: the leap is over, and he comes down.
    void restoreGravity();

    void followRopes();
    void throwGrab();
    void lookForBuilding();
    void shootRope();
    void startSwing();
    /// Lands by way of the scene's flight toggle, so that its buttons and points follow.
    void leaveFlight();
    void pull();
    void setRopeMode(bool on);
    void endSwing();
    void onSwingReleased() override { val_Smooth(g_Smooth); }
    void Off_GB();
    void falseJump();
    void Of1();
    void Startjum1();
    void MoveForSkySwing();
    void disch();
    void DetectHurdleR();
    void DetectHurdleS();
    // Clips may send these; they have no effect.
    void downcam() {}
    void Js_Off() {}

    bool triedFlight_ = false;
    Ref<FlyBehaviournew> flight_;
    DESCRIBED(myPowerHandler);
};
