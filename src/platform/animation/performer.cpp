/*
 * Runs a graph for one object: a frame moves the machine's time on, writes the pose through a
 * puppet, gathers root motion, then sends events and state exits. Machine and puppet are made on
 * demand and belong to the graph last seen; when another graph is wanted, both are dropped. Posing
 * and sending can reach other components, so the code checks again that it is still running before
 * it goes on.
 */
#include "platform/animation/performer.h"

#include <utility>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/puppet.h"

COMPONENT(anim::Performer, Component) { FIELDS(speed, realTime, applyRootMotion); }

namespace anim {
namespace {

/// The nearest object of that name: below the event's own object, else below one above it, else in the scene.
Ref<Object> findNear(Object& object, const std::string& name) {
    for (Ref<Object> scope = object; scope; scope = scope->parent()) {
        if (const Ref<Object> found = findJoint(*scope, name)) return found;
    }
    return scenes::find(name);
}

}  // namespace

Performer::Performer() = default;

Performer::~Performer() = default;

Machine* Performer::machine() const {
    if (const Shared<Graph>& wanted = playedGraph(); wanted != graph_) {
        // The old machine refers to the old graph, so it goes before `graph_` lets that graph go.
        // The puppet is detached and `graph_` updated before `release()` writes rest values, so a
        // nested call finds the new state.
        machine_ = wanted ? std::make_unique<Machine>(*wanted) : nullptr;
        graph_ = wanted;
        if (const auto old = std::exchange(puppet_, nullptr)) old->release();
    }
    return machine_.get();
}

void Performer::onEnable() {
    systemOf<AnimationSystem>().add(*this);
    if (isBusy()) pose();
}

void Performer::onDisable() {
    systemOf<AnimationSystem>().remove(*this);
    if (object().active()) return;
    if (machine_) machine_->rewind();
    onRewound();
}

bool Performer::posesOnlyFigure() const { return puppet_ && puppet_->isFigure(); }

void Performer::pose() {
    if (!machine()) return;
    if (!puppet_) puppet_ = std::make_shared<Puppet>(*graph_, object());
    // A pose can show objects, whose components may swap the graph.
    const std::shared_ptr<Puppet> kept = puppet_;
    kept->pose(*machine_);
}

void Performer::sendEvents() {
    if (machine_->dueEvents.empty() && machine_->dueExits.empty()) return;
    // An event may swap the graph while these lists are walked, so the old graph is held and both
    // lists are moved out of a machine that may vanish.
    const Shared<Graph> kept = graph_;
    const auto events = std::exchange(machine_->dueEvents, {});
    const auto exits = std::exchange(machine_->dueExits, {});
    for (const Event* event : events) {
        if (!exists()) return;
        object().send(event->operation, event->object.empty() ? event->argument : findNear(object(), event->object));
    }
    auto* animator = dynamic_cast<Animator*>(this);
    for (StateHook* hook : exits) {
        if (animator && exists()) guarded("state exit", [&] { hook->onStateExit(*animator); });
    }
}

void Performer::perform(bool withPose) {
    deltaPosition_ = Vec3(0);
    deltaYaw_ = 0;
    if (!isBusy() || !machine()) return;
    machine_->advance((realTime ? timing::kFrame : timing::delta()) * speed);
    // Copied before posing, since a pose can replace the machine.
    const Vec4 travel = machine_->travel();
    // Without a puppet it poses even when not asked to, because `figureScale()` below needs one.
    if (withPose || !puppet_) pose();
    if (!running() || !puppet_) return;
    if (travel != Vec4(0)) addRootMotion(object().rotation() * Vec3(travel) * puppet_->figureScale(), travel.w);
    sendEvents();
    if (running()) finishFrame(withPose);
}

void Performer::finishFrame(bool /*posed*/) { moveByRootMotion(); }

Quat Performer::deltaRotation() const { return math::angleAxis(deltaYaw_, object().up()); }

void Performer::addRootMotion(Vec3 offset, float yaw) {
    deltaPosition_ += offset;
    deltaYaw_ += yaw;
}

void Performer::moveByRootMotion() {
    if (!applyRootMotion) return;
    if (deltaPosition_ != Vec3(0)) object().moveBy(deltaPosition_);
    if (deltaYaw_ != 0) object().rotate({0, deltaYaw_, 0});
}

}  // namespace anim
