// Commands that let a script look at where the interface lies on the screen.

#include "platform/ui/rect.h"
#include "playtest/command.h"
#include "playtest/control_search.h"

/// screen_area(object) gives the part of the screen that an active interface object takes, in pixels with y up:
/// { left, bottom, right, top }; nil when there is no such object.
COMMAND(screen_area) {
    const Ref<Object> target = playtest::findActive(arguments[0]);
    const Ref<ui::Rect> rect = target ? target->get<ui::Rect>() : nullptr;
    if (!rect) return {};
    const ui::Area area = rect->screenArea();
    return Value::record({{"bottom", area.min.y}, {"left", area.min.x}, {"right", area.max.x}, {"top", area.max.y}});
}
