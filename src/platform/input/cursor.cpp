/*
 * Keeps locked and hidden as separate flags, so unlocking the cursor brings back whatever
 * visibility was last asked for.
 */
#include "platform/input/cursor.h"

#include "platform/core/class_wide.h"

namespace input {
namespace {

ClassWide<bool> cursorLock;
ClassWide<bool> cursorHidden;

}  // namespace

void setCursorLocked(bool locked) { cursorLock = locked; }

bool cursorLocked() { return *cursorLock; }

void setCursorShown(bool shown) { cursorHidden = !shown; }

bool cursorShown() { return !*cursorHidden && !*cursorLock; }

}  // namespace input
