/*
 * Describes the colour and pointer fields that graphics have in common.
 */
#include "platform/ui/graphic.h"

COMPONENT(ui::Graphic, Component) { FIELDS(color, blocksPointer, touchMargin); }
