#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"

class InputManager;

/// The on-screen stick. It reports in every frame in which it is held, and (0, 0) while its knob returns, because a
/// hero in the middle of a blow does not listen.
class UIJoystick : public Component, public ui::PointerListener {
public:
    static inline Ref<UIJoystick> Instance;

    Ref<ui::Rect> handle;  ///< The knob.
    float radius = 40;
    float NotMovigArea = 25;  ///< Has no effect.
    float autoReturnSpeed = 8;
    bool returnToStartPos = false;
    Ref<ui::Rect> parentRect;
    Ref<InputManager> inputmanager;
    Ref<Object> Parent;  ///< Of the knob.

    /// The knob's place, no longer than 1.
    Vec2 Coordinates() const { return math::clampLength(handle->anchoredPosition() / radius, 1); }

    void onPointerDown(const ui::PointerEvent& event) override;
    void onPointerDrag(const ui::PointerEvent& event) override;
    void onPointerUp(const ui::PointerEvent& event) override;

private:
    void onCreate() override { Instance = this; }
    void onEnable() override;
    void onFrame() override;
    void send(Vec2 direction) const;

    bool held_ = false;

    DESCRIBED(UIJoystick);
};

/// An on-screen button that sends actions.
class UIButtonVq : public Component, public ui::PointerListener {
public:
    std::string actionDown;
    std::string actionUp;
    Ref<InputManager> inputmanager;

    void onPointerDown(const ui::PointerEvent& event) override;
    void onPointerUp(const ui::PointerEvent& event) override;

private:
    void onFrame() override;

    DESCRIBED(UIButtonVq);
};
