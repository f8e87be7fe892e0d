#pragma once

#include "platform/core/component.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace ui {

/// The base of all controls. By itself it lets keys press the other pointer listeners of its object.
/// A key acts as a finger, so only while the control could be touched; Enter and Escape go to the topmost alone.
class Control : public Component, public PointerListener {
public:
    bool interactable = true;     ///< When false its object takes no new press, and still blocks.
    List<input::Key> keys;        ///< The first is shown while a keyboard is in use.
    bool directionKeys = false;   ///< WASD and the arrows drag a finger from its centre to its edge.
    bool followsHeldKey = false;  ///< A key that is already down presses it when it appears, as suits a pedal.
    bool showsKey = true;
    /// Whether its keys would press it now: not covered, and not outranked by another control that answers to
    /// Enter or Escape. Its key is shown only then, so that a key shows on the one control it presses.
    bool answersKeys = true;

    void setInteractable(bool value) { interactable = value; }
    /// Whether a finger or a key is on it.
    bool held() const { return fingers_ > 0; }

    void onPointerDown(const PointerEvent& event) final;
    void onPointerUp(const PointerEvent& event) final;

protected:
    void onEnable() override;
    void onDisable() override;
    /// The first finger came down.
    virtual void onHoldBegin(const PointerEvent& /*event*/) {}
    /// The last finger left.
    virtual void onHoldEnd(const PointerEvent& /*event*/) {}

private:
    int fingers_ = 0;
    DESCRIBED(Control);
};

}  // namespace ui
