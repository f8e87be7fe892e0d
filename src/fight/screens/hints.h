#pragma once

#include "fight/input/input_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// The hand that pulses to show the way to the next wave.
class HandPointer : public Component {
public:
    Ref<ui::Image> sprite;
    Ref<ui::Text> _Text;
    Curve alphaCurve;  ///< Over one pulse.
    float speed = 1;   ///< Pulses a second.
    float delayBeforeStart = 0;
    std::string sfx;
    bool HandActive = false;
    float startTime = 0;

    void ActivateHandPointer();
    void DeActivateHandPointer() { HandActive = false; }

private:
    void onCreate() override { setVisible(false); }
    void onFrame() override;
    void setVisible(bool visible) const;

    float left_ = 0;  ///< The part of the pulse still to come.

    DESCRIBED(HandPointer);
};

/// A panel about the keys that slides away after a while. Without a keyboard it goes at once.
class UIHelpText : public Component {
public:
    float MenuDisplayTime = 5;
    float LerpTime = 0.5f;
    Vec2 SlideOffset{0, -200};
    bool DestroyOnFinish = false;
    Ref<InputManager> inputmanager;

private:
    void onStart() override { startRoutine(slideOut()); }
    void onFrame() override;
    Routine slideOut();

    DESCRIBED(UIHelpText);
};

/// Shows the template "Icons/Icon" + action as its first child for each pressed action.
class UIInputList : public ActionListener {
public:
    int maxIconCount = 10;

private:
    void onAction(const std::string& action) override;

    DESCRIBED(UIInputList);
};

/// Shows the frame rate in its object's text, if the settings ask for that.
class FPSCounter : public Component {
public:
    float frequency = 0.5f;  ///< Seconds between two readings.

private:
    void onStart() override;
    Routine measure(Ref<ui::Text> label) const;

    DESCRIBED(FPSCounter);
};
