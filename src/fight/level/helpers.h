#pragma once

#include "platform/core/component.h"

class UIButtonVq;
namespace render {
class Particles;
}
namespace ui {
class Button;
}

/// Destroys its object some time after it starts.
class TimeToLive : public Component {
public:
    float LifeTime = 1;

    void DestroyGO() { destroy(object()); }

private:
    void onStart() override { callAfter(LifeTime, &TimeToLive::DestroyGO); }

    DESCRIBED(TimeToLive);
};

/// Hides its object some time after each showing.
class HideObject : public Component {
public:
    float OffDelay = 0;

    void OffHere() { hide(object()); }

private:
    void onEnable() override { rearm(OffDelay, &HideObject::OffHere); }

    DESCRIBED(HideObject);
};

/// Switches other objects a while after it is shown, and switches them back when it is hidden.
class ObjectOnOff : public Component {
public:
    List<Ref<Object>> On;
    List<Ref<Object>> Off;
    float OnDelay = 0;
    float OffDelay = 0;
    bool JustOn = false;   ///< Use `On`.
    bool JustOff = false;  ///< Use `Off`.

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(ObjectOnOff);
};

/// Hides another object along with its own.
class OffPanel : public Component {
public:
    Ref<Object> ObjectToOff;

private:
    void onDisable() override { hide(ObjectToOff); }

    DESCRIBED(OffPanel);
};

/// Plays particles each time it is shown.
class ParticleEnabler : public Component {
public:
    List<Ref<render::Particles>> Particles;

private:
    void onEnable() override;

    DESCRIBED(ParticleEnabler);
};

/// `ParticleEnabler` with another name for its list.
class ParticleEnabler1 : public Component {
public:
    List<Ref<render::Particles>> particle;

private:
    void onEnable() override;

    DESCRIBED(ParticleEnabler1);
};

/// Keeps a button dead while it is shown, as a cool-down cover does.
class BtnInteractibleFalse : public Component {
public:
    Ref<ui::Button> btn;
    Ref<UIButtonVq> btn2;

private:
    void onFrame() override { setLive(false); }
    void onDisable() override { setLive(true); }
    void setLive(bool live) const;

    DESCRIBED(BtnInteractibleFalse);
};

/// Has no behaviour.
class TrafficData : public Component {
    DESCRIBED(TrafficData);
};
