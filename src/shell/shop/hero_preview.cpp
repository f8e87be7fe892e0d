/*
 * Steps the hero preview through its animations and standing places. A click goes to the animation
 * part, which passes the step on to the position part if there is one. Both keep to the same step
 * range but treat a bad step differently: one falls back to rest, the other stays where it was.
 */
#include "shell/shop/hero_preview.h"

#include "platform/animation/animator.h"

namespace {

using StepGraphs = std::array<const char*, Robo_Ani::kSteps>;

// Step 0 is also the resting animation.
constexpr StepGraphs kPlainGraphs{"cp0", "cp1", "cp12", "cp10", "cp3", "cp7", "cp5", "cp2"};
// Winged models rest on "cp7", so steps 0 and 5 trade graphs with the plain list.
constexpr StepGraphs kWingedGraphs{"cp7", "cp1", "cp12", "cp10", "cp3", "cp0", "cp5", "cp2"};

bool isStep(int step) { return step >= 0 && step < Robo_Ani::kSteps; }

}  // namespace

COMPONENT(Robo_Ani, Component) {
    FIELDS(wing, Robot_Spider, Btn, val, abcd);
    OPERATIONS(Animation_Click);
}

void Robo_Ani::onCreate() { inSt_ani = this; }

void Robo_Ani::onEnable() {
    highlight(0);
    animate(0);
}

void Robo_Ani::Animation_Click(int step) {
    highlight(step);
    animate(step);
    if (Robo_Pos::rp) Robo_Pos::rp->Check(step);
}

void Robo_Ani::highlight(int step) {
    for (int i = 0; i < Btn.count(); ++i) {
        setShown(Btn[i]->child(0), i == step);
        setShown(Btn[i]->child(1), i == step);
    }
}

void Robo_Ani::animate(int step) {
    const StepGraphs& names = wing ? kWingedGraphs : kPlainGraphs;
    // The resting graph goes on first, so a step out of range, or one whose graph is not in the
    // list, leaves the models at rest.
    play(names.front());
    if (isStep(step)) play(names.at(step));
}

void Robo_Ani::play(std::string_view graphName) {
    for (const Shared<anim::Graph>& graph : abcd) {
        if (graph->name != graphName) continue;
        for (const Ref<Object>& model : Robot_Spider) model->get<anim::Animator>()->graph = graph;
    }
}

COMPONENT(Robo_Pos, Component) {
    FIELDS(Robot, Spider, Position, val);
    OPERATIONS(Check);
}

void Robo_Pos::onCreate() {
    rp = this;
    Check(0);
}

void Robo_Pos::onEnable() { Check(0); }

void Robo_Pos::onStart() { Check(0); }

void Robo_Pos::Check(int step) {
    // A bad step keeps the last good one, so the marker lookup below still has a valid step.
    if (isStep(step)) val = step;
    showOnly(Position, val);
    const Vec3 stand = Position[val]->position();
    for (const Ref<Object>& model : Robot) model->setPosition(stand);
    for (const Ref<Object>& model : Spider) model->setPosition(stand);
}
