#pragma once

#include "platform/animation/listeners.h"
#include "platform/core/component.h"

/// Holds a figure's hands on two objects, such as the grips of a steering wheel.
class IKHandler : public Component, public anim::IkListener {
public:
    bool ikActive = false;
    Ref<anim::Animator> animator;  ///< Absent: the one beside it.
    Ref<Object> leftHand;
    Ref<Object> rightHand;

private:
    void onIk() override;

    DESCRIBED(IKHandler);
};

/// Switches on the `IKHandler` above it for as long as it is enabled.
class EnableIK : public Component {
    void onEnable() override { setActive(true); }
    void onDisable() override { setActive(false); }
    void setActive(bool active);

    DESCRIBED(EnableIK);
};
