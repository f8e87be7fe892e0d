#pragma once

#include "platform/core/component.h"

/// Lets the stick of its object feed its axes only while it is enabled.
class JoystickBindingOnOff : public Component {
    void onEnable() override { setFeeding(true); }
    void onDisable() override { setFeeding(false); }
    void setFeeding(bool on);

    DESCRIBED(JoystickBindingOnOff);
};

/// On the driving controls: the ambulance obeys only while they show.
class CarInputSwitch : public Component {
public:
    int m = 0;  ///< The stored game.

private:
    void onCreate() override;
    void onEnable() override { acceptInput(true); }
    void onDisable() override { acceptInput(false); }
    static void acceptInput(bool on);

    DESCRIBED(CarInputSwitch);
};

/// On the driving controls: stops the siren when they appear and starts it when they go.
class Amb_Sound : public Component {
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(Amb_Sound);
};

/// Lifts and rights its object when that is hidden, as the ambulance is when it takes off: it lands on its wheels.
class ResetCarPos : public Component {
    void onDisable() override;

    DESCRIBED(ResetCarPos);
};

/// Swells and fades the engine sound of its object with the pedals.
class Race_UpDown : public Component {
public:
    bool Race = false;
    bool Break = false;
    bool Nos = false;
    float vol = 0;

    void Speed_inc();
    void Speed_dec() { setPedals(false, false); }
    void NoSs() { setPedals(false, true); }

private:
    void onEnable() override { Task(); }
    void Task();
    void setPedals(bool racing, bool boosting);

    DESCRIBED(Race_UpDown);
};
