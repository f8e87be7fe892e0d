/*
 * Settles which sky holds: one chosen through `setSky` first, then that of the environment enabled
 * last, then a plain default.
 */
#include "platform/render/sky.h"

#include "platform/render/stage.h"

ASSET(render::Sky, Asset) { FIELDS(zenith, horizon, cloud, clouds, stars, sunlight, skylight, groundlight); }
COMPONENT(render::Environment, Component) { FIELDS(sky, hazeStart, hazeEnd, shadowDistance); }

namespace render {

void Environment::onEnable() { stage().environments.push_back(this); }

// Environments may leave in any order; the last one still listed then holds.
void Environment::onDisable() { std::erase(stage().environments, this); }

void setSky(Shared<Sky> sky) { stage().chosenSky = std::move(sky); }

const Sky& currentSky() {
    static const Sky plain;
    if (stage().chosenSky) return *stage().chosenSky;
    const Shared<Sky>& authored = stage().environment().sky;
    return authored ? *authored : plain;
}

}  // namespace render
