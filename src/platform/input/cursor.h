#pragma once

namespace input {

/// A locked mouse cursor is hidden and kept inside the window.
void setCursorLocked(bool locked);
bool cursorLocked();

void setCursorShown(bool shown);
/// False also while it is locked.
bool cursorShown();

}  // namespace input
