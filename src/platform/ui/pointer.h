#pragma once

#include "platform/core/ref.h"
#include "platform/math/vector.h"

class Object;

namespace ui {

/// One finger, the mouse, or a key that stands in for a finger. In screen pixels, y up.
struct PointerEvent {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last event.
    Vec2 pressPosition;
    bool fromKey = false;
};

/// Inherit this to be pressed. A press goes to the topmost graphic that blocks pointers, and from there up to the
/// first object with an enabled listener; where it meets no graphic, to the collider under it. All later events of
/// that finger go to the same listeners.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    /// In each frame in which the finger moved.
    virtual void onPointerDrag(const PointerEvent& /*event*/) {}
    /// Comes once for every press: when the finger lifts, when a scroll view takes it over, or when the object is
    /// hidden or destroyed or its scene ends.
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    /// After `onPointerUp`, when the finger lifted over the object that it pressed.
    virtual void onPointerClick(const PointerEvent& /*event*/) {}
    /// Whether a drag stays with it even inside a scroll view.
    virtual bool keepsDrags() const { return false; }
};

/// Whether a press at that pixel would land on the interface.
bool isOverInterface(Vec2 pixel);
/// The same for the first pointer, or the mouse.
bool isPointerOverInterface();

}  // namespace ui
