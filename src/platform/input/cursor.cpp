#include "platform/input/cursor.h"

#include "platform/core/class_wide.h"

namespace input {
namespace {

ClassWide<bool> cursorLock;

}  // namespace

void setCursorLocked(bool locked) { cursorLock = locked; }

bool cursorLocked() { return *cursorLock; }

}  // namespace input
