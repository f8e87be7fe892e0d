#pragma once

#include <optional>

#include "platform/core/component.h"

// A script gives a control as an object, a component, the end of a path, or the text written on it.
namespace playtest {

/// A control and the pixel at which a finger reaches it.
struct Reach {
    Ref<Object> control;
    Vec2 pixel;
};

/// Whether `wanted` stands for this control.
bool standsFor(const Value& wanted, const Object& control);
/// The topmost control that `wanted` stands for and that can be pressed now.
std::optional<Reach> findReach(const Value& wanted);
/// The same, but raises an error that says why there is none. Also takes a pixel.
Reach requireReach(const Value& wanted);
/// The active object that `wanted` stands for, whether or not it can be pressed; absent when there is none.
Ref<Object> findActive(const Value& wanted);
/// Every control that can be pressed now, from the back to the front.
std::vector<Reach> reachableControls();

}  // namespace playtest
