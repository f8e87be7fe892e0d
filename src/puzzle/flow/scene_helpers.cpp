/*
 * Two independent scene components: one writes a chosen name to the settings, the other shows its
 * particle object and hides itself when something tagged "Player" enters.
 */
#include "puzzle/flow/scene_helpers.h"

#include "platform/physics/colliders.h"
#include "platform/services/settings.h"

COMPONENT(ModeSSelection, Component) { OPERATIONS(ModeSelectionNumber); }

void ModeSSelection::ModeSelectionNumber(const std::string& name) { settings::setString("Skybox", name); }

COMPONENT(particleScript, Component) { FIELDS(particle); }

void particleScript::onTriggerEnter(physics::Collider& other) {
    if (!other.object().hasTag("Player")) return;
    show(particle);
    hide(object());
}
