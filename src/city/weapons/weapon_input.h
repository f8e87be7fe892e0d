#pragma once

#include "platform/core/component.h"

namespace city {

// The steps of the rolling ball.
inline constexpr int kRollStarted = 0;
inline constexpr int kRollSilenced = 1;
inline constexpr int kRollLanded = 2;

}  // namespace city

/// An on-screen button that raises one of the shared input flags while it is held.
class CustomInput : public Component {
public:
    enum class Inputs {
        HelicopterUp,
        HelicopterDown,
        MachineGun,
        HelicopterLeft,
        HelicopterRight,
        Sprint,
        RobotUp,
        RobotDown,
        CanonFire,
        GuidedMissileFire,
        LaserGun,
        HullLeftRotation,
        HullRightRotation,
        ShotGun,
        Jump,
    };

    /// One for each kind of input, in the same order.
    struct Flags {
        bool HeliUp, HeliDown, machineFire, HeliLeft, HeliRight, Sprint, RobotUp, RobotDown;
        bool canonFire, guidedMissile, laserFire, HullLeft, HullRight, Shotgunfire, Jump;
    };

    static inline Ref<CustomInput> Instance;
    static inline ClassWide<Flags> flags;

    Inputs InputKeys = Inputs::HelicopterUp;
    int val = 0;         ///< The last step of the rolling ball.
    bool myEle = false;  ///< This button owns the rolling sound.
    Ref<Object> auDio;

    void OnPress() { setValue(true); }
    void OnRelease() { setValue(false); }
    void Roll_Game(int step);

private:
    void onCreate() override;
    void onStart() override { flags = Flags{}; }
    void onDisable() override;
    void setValue(bool held);

    DESCRIBED(CustomInput);
};

/// Marks a weapon's button.
class WeaponButtonLock : public Component {
    DESCRIBED(WeaponButtonLock);
};
