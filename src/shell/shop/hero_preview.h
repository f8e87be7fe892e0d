#pragma once

#include "platform/core/component.h"

namespace anim {
class Graph;
}

/// Gives the hero shop's models the animation of the current step.
class Robo_Ani : public Component {
public:
    static constexpr int kSteps = 8;

    static inline Ref<Robo_Ani> inSt_ani;

    bool wing = false;               ///< The models have wings, and so another resting animation.
    List<Ref<Object>> Robot_Spider;  ///< The models, each with an animator.
    List<Ref<Object>> Btn;           ///< One per step; children 0 and 1 are its highlight.
    int val = 0;                     ///< Has no effect.
    List<Shared<anim::Graph>> abcd;  ///< Found by their names.

    void Animation_Click(int step);

private:
    void onCreate() override;
    void onEnable() override;
    void highlight(int step);
    void animate(int step);
    void play(std::string_view graphName);

    DESCRIBED(Robo_Ani);
};

/// Stands the hero shop's models on the marker of the current step.
class Robo_Pos : public Component {
public:
    static inline Ref<Robo_Pos> rp;

    List<Ref<Object>> Robot;
    List<Ref<Object>> Spider;
    List<Ref<Object>> Position;  ///< One marker per step.
    int val = 0;                 ///< The current step.

    void Check(int step);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    DESCRIBED(Robo_Pos);
};
