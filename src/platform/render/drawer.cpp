/*
 * Keeps the enabled drawers in the stage's list, in the order of enabling.
 */
#include "platform/render/drawer.h"

#include "platform/render/stage.h"

COMPONENT(render::Drawer, render::Renderer) {}

namespace render {

void Drawer::onEnable() { stage().drawers.push_back(this); }

void Drawer::onDisable() { std::erase(stage().drawers, this); }

}  // namespace render
