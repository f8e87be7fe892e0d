#pragma once

#include "traversal/ropes/swing_moves.h"

namespace kits {
class CharacterCamera;
class CharacterInput;
struct CameraState;
}  // namespace kits
class close_Emy;
class SwingClimber;
class Walker;

/// The web moves of a hero who climbs by a `SwingClimber`: the wall zip (button "Swing"), the sky swing ("SkySwing"),
/// the enemy grab ("GrapEnem") and the power punch. Only `MoveForSkySwing`, called every frame, ends the sky swing.
/// The hero walks by `kits::Character`, or by a `Walker` who has a camera of his own; no move starts while another
/// rope move carries him, and each takes him from whatever climb he is in.
class MyRobeHandler : public SwingMoves {
public:
    Ref<anim::Animator> aniM;
    Ref<physics::Body> rbD;
    Ref<SwingClimber> FreeClimb;
    Ref<kits::CharacterInput> TP_inPut;  ///< None beside a `Walker`.
    Ref<kits::CharacterCamera> Cam_Sdy;  ///< The moves tune its first state; without one the main camera aims the zip.
    std::string skySwingButton = "SkySwing";  ///< Empty where another rope set owns the sky swing.
    Ref<render::Line> Lr;
    Ref<close_Emy> cEmy;
    Ref<Object> PowerParticles;  ///< Spawned with `flyHit` as the power punch lands.
    Ref<Object> flyHit;
    Ref<Object> thunderBoltHit;  ///< Spawned as it starts.
    int DammAge = 0;             ///< Dealt to each `kits::DamageReceiver` on `IgnoreLayerR` in the punch's reach.
    float EffectRadius = 6;
    int swingSpiderLayer = 0;
    bool move = false;  ///< Zipping.
    float t = 0;        ///< Shared by the zip, the grab and the sky swing.

    // The moves do not read these.
    LayerMask Enemyy;
    Ref<Object> Enemy;
    Ref<Object> JumpBlast;
    float dis = 0;

    /// Throws the web at the current enemy.
    void GrapEnemy();
    void DetectHurdle();
    void MoveTowardBuilding();
    void MoveForSkySwing();
    void Power_AcTive();

private:
    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    physics::Body& body() const override { return *rbD; }
    anim::Animator& animator() const override { return *aniM; }
    render::Line& line() const override { return *Lr; }
    void val_Smooth(float smoothing) override;
    void onSwingReleased() override;

    void throwWeb();
    void startSkySwing();
    void GrabEnemy();
    bool standsOnGround() const;
    /// The camera's first state, which the moves tune; none without `Cam_Sdy`.
    kits::CameraState* framing() const;
    void setFraming(float height, float distance);
    void spawnHere(const Ref<Object>& effect);
    void falseJump();
    void Of1();

    // Events of the clips.
    void SwingFall() override;
    void SwingFallF() override;
    void jumpstart() override;
    void downcam();
    void disch();
    void Startjum1();
    void DisablePowerJump();

    Ref<Walker> walker_;
    DESCRIBED(MyRobeHandler);
};

/// A companion of the web moves: clears the climber's `JumpingBuild`, and ends the zip's pose at a hurdle.
class SwingSpider : public Component {
public:
    LayerMask detectionLayer;
    Ref<Object> Pkg_Sdy;  ///< The hero.
    Ref<anim::Animator> aniM;
    Ref<physics::Body> rbD;
    Ref<SwingClimber> FreeClimb;
    int swingSpiderLayer = 0;
    float rayLength = 3;
    Ref<Object> rayEmitPoint;

    // Content may set these; it does not read them.
    float distanceground = 0;
    Ref<render::Line> lr;
    Ref<Object> startPoint;
    Ref<Object> endpoint;
    Ref<Object> midpoint;

    void DetectHurdle();

private:
    void onEnable() override;
    void onFrame() override;
    void StopLayer();
    void falseJump();
    DESCRIBED(SwingSpider);
};
