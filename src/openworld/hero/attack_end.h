#pragma once

#include "platform/animation/listeners.h"

/// For the hero's attack states: a clip that a rope or a climb cuts short must not leave him invulnerable and aglow.
class AttackEnd : public anim::StateHook {
public:
    void onStateExit(anim::Animator& animator) override;

    DESCRIBED_DATA(AttackEnd);
};
