#pragma once

namespace input {

/// A locked mouse cursor is hidden and kept inside the window.
void setCursorLocked(bool locked);
bool cursorLocked();

}  // namespace input
