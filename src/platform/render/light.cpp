/*
 * Keeps the enabled lights in the stage's list, in the order of enabling.
 */
#include "platform/render/light.h"

#include "platform/render/stage.h"

COMPONENT(render::Light, Component) { FIELDS(kind, color, intensity, range); }

namespace render {

void Light::onEnable() { stage().lights.push_back(this); }

void Light::onDisable() { std::erase(stage().lights, this); }

}  // namespace render
