#pragma once

#include "platform/input/input.h"

/// Raw events, from the window or from a script. They queue up and take effect at the start of the next frame.
namespace input {

inline constexpr int kMouseId = -1;

void postKey(Key key, bool down);
void postText(std::string text);
void postPointerDown(int id, Vec2 position);
void postPointerMove(int id, Vec2 position);
void postPointerUp(int id, Vec2 position);
void postWheel(float notches);
void postPadButton(int button, bool down);
void postPadAxis(int axis, float value);

}  // namespace input
