/*
 * Small components that act on the engine's calls for start, show, hide and frame. They share no
 * state; each works on its own object or on the ones listed in its fields.
 */
#include "fight/level/helpers.h"

#include "fight/input/touch_controls.h"
#include "platform/render/particles.h"
#include "platform/ui/button.h"

namespace {

void playAll(const List<Ref<render::Particles>>& emitters) {
    for (const auto& emitter : emitters) emitter->play();
}

}  // namespace

COMPONENT(TimeToLive, Component) {
    FIELDS(LifeTime);
    OPERATIONS(DestroyGO);
}

COMPONENT(HideObject, Component) {
    FIELDS(OffDelay);
    OPERATIONS(OffHere);
}

COMPONENT(ObjectOnOff, Component) { FIELDS(On, Off, OnDelay, OffDelay, JustOn, JustOff); }

void ObjectOnOff::onEnable() {
    if (JustOn) callAfter(OnDelay, [this] { showAll(On); });
    if (JustOff) callAfter(OffDelay, [this] { hideAll(Off); });
}

// Switches back at once; the two delays count for showing alone.
void ObjectOnOff::onDisable() {
    if (JustOn) hideAll(On);
    if (JustOff) showAll(Off);
}

COMPONENT(OffPanel, Component) { FIELDS(ObjectToOff); }

COMPONENT(ParticleEnabler, Component) { FIELDS(Particles); }

void ParticleEnabler::onEnable() { playAll(Particles); }

COMPONENT(ParticleEnabler1, Component) { FIELDS(particle); }

void ParticleEnabler1::onEnable() { playAll(particle); }

COMPONENT(BtnInteractibleFalse, Component) { FIELDS(btn, btn2); }

// Called with false on each frame, so a button that other code revives goes dead again at the next
// one. When the cover is hidden both come back to life, whatever their state was before.
void BtnInteractibleFalse::setLive(bool live) const {
    if (btn) btn->interactable = live;
    if (btn2) btn2->setEnabled(live);
}

COMPONENT(TrafficData, Component) {}
