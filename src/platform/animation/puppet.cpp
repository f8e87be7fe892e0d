/*
 * Binds a graph's channels to objects and components once, then mixes the playing clips into them
 * at each pose. Within a layer, weighted samples pile up in `sum` and `weight`; `layOver()` turns
 * them into a value laid over that of the layers below, and after the last layer the results are
 * written. The channels' flags carry over between poses, so a value no longer animated is put back
 * once. A rest value is what the target held at binding, so an old puppet must be released before
 * a new one is bound to the same objects.
 */
#include "platform/animation/puppet.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/animation/ik.h"

namespace anim {
namespace {

// Shares and weights below this are skipped, and a cover within this of 1 counts as full.
constexpr float kSmallestWeight = 0.005f;
constexpr float kHalf = 0.5f;

/// Of a field made of floats.
std::size_t sizeOfFloats(const std::type_info& type) {
    if (type == typeid(float)) return sizeof(float);
    if (type == typeid(Vec2)) return sizeof(Vec2);
    return type == typeid(Vec3) ? sizeof(Vec3) : sizeof(Vec4);
}

// A bool or an int lands in x, and components that the field lacks stay 0, so two readings can be
// compared as whole vectors.
Vec4 readNumbers(const Component& component, const FieldInfo& field) {
    const std::type_info& type = *field.codec->type;
    const void* place = field.in(&component);
    Vec4 value(0);
    if (type == typeid(bool)) {
        value.x = *static_cast<const bool*>(place) ? 1 : 0;
    } else if (type == typeid(int)) {
        value.x = static_cast<float>(*static_cast<const int*>(place));
    } else {
        std::memcpy(&value.x, place, sizeOfFloats(type));
    }
    return value;
}

void writeNumbers(Component& component, const FieldInfo& field, Vec4 value) {
    // A field that already holds these numbers is neither written nor notified.
    if (readNumbers(component, field) == value) return;
    const std::type_info& type = *field.codec->type;
    void* place = field.in(&component);
    if (type == typeid(bool)) {
        *static_cast<bool*>(place) = value.x > kHalf;
    } else if (type == typeid(int)) {
        *static_cast<int*>(place) = math::roundToInt(value.x);
    } else {
        std::memcpy(place, &value.x, sizeOfFloats(type));
    }
    notifyFieldWritten(component);
}

/// A quaternion and its negative are the same rotation; mixing needs the one nearer to the other operand.
Vec4 alignedWith(Vec4 rotation, Vec4 other) { return math::dot(rotation, other) < 0 ? -rotation : rotation; }

}  // namespace

Puppet::Puppet(const Graph& graph, Object& root) {
    for (const Track* track : graph.channels()) channels_.push_back(bind(*track, root));
    for (const Layer& layer : graph.layers) {
        // True means left alone. A layer with a mask starts with every channel shut, and a joint
        // that is found opens the channels whose targets are under it. The size comes from
        // `channels_`, so binding has to be done first.
        std::vector<bool>& masked = masks_.emplace_back(layer.mask.empty() ? 0 : channels_.size(), true);
        for (const std::string& name : layer.mask) {
            const Ref<Object> joint = findJoint(root, name);
            for (std::size_t i = 0; joint && i < channels_.size(); ++i) {
                if (channels_[i].target && channels_[i].target->isUnder(*joint)) masked[i] = false;
            }
        }
    }
    const Ref<Object> hips = findBone(root, Bone::Hips);
    figure_ = hips ? hips->parent() : Ref<Object>(root);
    // Channels without a target write nothing, so they do not count against a pure figure.
    isFigure_ = hips && std::ranges::all_of(channels_, [&](const Channel& channel) {
                    return !channel.target || channel.target->isUnder(*hips);
                });
}

Puppet::Channel Puppet::bind(const Track& track, Object& root) {
    Channel channel;
    // Both kinds hold a quaternion, so mixing and writing treat them alike from here on.
    channel.property = track.property == Property::Orientation ? Property::Rotation : track.property;
    channel.target = track.target.empty() ? Ref<Object>(root) : findJoint(root, track.target);
    if (!channel.target) return channel;
    const Object& target = *channel.target;
    const Quat rotation = target.localRotation();
    switch (track.property) {
        case Property::Rotation:
        case Property::Orientation:
            channel.rest = {rotation.x, rotation.y, rotation.z, rotation.w};
            break;
        case Property::Position:
            channel.rest = Vec4(target.localPosition(), 0);
            break;
        case Property::Offset:
            // `rest` stays 0 here, which means no offset from the position found at binding.
            channel.origin = target.localPosition();
            break;
        case Property::Scale:
            channel.rest = Vec4(target.localScale(), 0);
            break;
        case Property::Active:
            channel.rest.x = target.shown() ? 1 : 0;
            break;
        case Property::Field:
            bindField(channel, track);
            break;
    }
    return channel;
}

void Puppet::bindField(Channel& channel, const Track& track) {
    // A derived class has the same field in the same place.
    const FieldInfo* wanted = animatedType(track).field(track.field);
    for (Component* component : channel.target->componentList()) {
        const FieldInfo* field = component->componentType().field(track.field);
        // The name alone could match an unrelated component, so place and codec must agree too.
        // Without a match `component` stays null and `write()` skips the channel.
        if (!field || field->offset != wanted->offset || field->codec != wanted->codec) continue;
        channel.component = component;
        channel.field = field;
        channel.rest = readNumbers(*component, *field);
        return;
    }
}

void Puppet::write(const Channel& channel) {
    Object* target = channel.target.get();
    if (!target) return;
    const Vec4 value = channel.value;
    switch (channel.property) {
        case Property::Rotation:
        case Property::Orientation: {
            // A weighted mix of differing unit quaternions is shorter than 1, so it is scaled back
            // before use.
            const Vec4 unit = glm::normalize(value);
            const Quat rotation(unit.w, unit.x, unit.y, unit.z);
            if (rotation != target->localRotation()) target->setLocalRotation(rotation);
            break;
        }
        case Property::Position:
        case Property::Offset: {
            const Vec3 position = channel.origin + Vec3(value);
            if (position != target->localPosition()) target->setLocalPosition(position);
            break;
        }
        case Property::Scale:
            if (Vec3(value) != target->localScale()) target->setLocalScale(Vec3(value));
            break;
        case Property::Active:
            target->setShown(value.x > kHalf);
            break;
        case Property::Field:
            if (channel.component) writeNumbers(*channel.component, *channel.field, value);
            break;
    }
}

void Puppet::addSamples(const Playback& playback, float share) {
    // This also returns before `state` is read, so a playback without a state may be passed with a
    // share of 0.
    if (share < kSmallestWeight) return;
    for (int i = 0; i < playback.state->motions.count(); ++i) {
        const float weight = playback.weights[i] * share;
        if (weight < kSmallestWeight) continue;
        const Motion& motion = playback.state->motions[i];
        const float seconds = motion.clip->secondsAt(playback.time);
        // `channels` runs in step with the clip's tracks: its entry n is the index of the channel
        // that track n feeds.
        const int* channelIndex = motion.channels.data();
        for (const Track& track : motion.clip->tracks) {
            Channel& channel = channels_[*channelIndex++];
            const Vec4 sample = track.sample(seconds);
            // The first sample meets a sum of 0, so the dot product is 0 and it is taken as it is.
            // Later ones are flipped where needed to match the sum; otherwise opposite signs would
            // cancel out.
            channel.sum +=
                (channel.property == Property::Rotation ? alignedWith(sample, channel.sum) : sample) * weight;
            channel.weight += weight;
        }
    }
}

void Puppet::layOver(const std::vector<bool>& masked, float layerWeight) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& channel = channels_[i];
        if (channel.weight == 0) continue;
        if (masked.empty() || !masked[i]) {
            Vec4 mixed = channel.sum / channel.weight;
            // The channel's own weight counts as well as the layer's. With a rest of 0 and one
            // sample of 10 at weight 0.5 in a layer of weight 1, `sum` is 5, `mixed` is 10 and
            // `cover` is 0.5, so the value becomes 5.
            if (const float cover = channel.weight * layerWeight; cover < 1 - kSmallestWeight) {
                const Vec4 below = channel.touched ? channel.value : channel.rest;
                if (channel.property == Property::Rotation) mixed = alignedWith(mixed, below);
                mixed = below + (mixed - below) * cover;
            }
            channel.value = mixed;
            channel.touched = true;
        }
        // Cleared for masked channels too, or the next layer would mix in their samples.
        channel.sum = Vec4(0);
        channel.weight = 0;
    }
}

void Puppet::pose(const Machine& machine) {
    for (std::size_t i = 0; i < masks_.size(); ++i) {
        const LayerRun& run = machine.layers()[i];
        if (run.weight <= 0) continue;
        // The three shares add up to 1. With a fade of 0.25 and a ghost share of 0.4 they are 0.3
        // for the ghost, 0.45 for the current state and 0.25 for the next.
        addSamples(run.ghost, (1 - run.fade) * run.ghostShare);
        addSamples(run.current, (1 - run.fade) * (1 - run.ghostShare));
        addSamples(run.next, run.fade);
        layOver(masks_[i], run.weight);
    }
    for (Channel& channel : channels_) {
        // A channel that the last pose wrote and this one did not touch is due once more, to get
        // its rest; after that `written` is false and it is left alone.
        const bool due = channel.touched || channel.written;
        if (!channel.touched) channel.value = channel.rest;
        channel.written = std::exchange(channel.touched, false);
        if (due) write(channel);
    }
}

void Puppet::release() {
    for (Channel& channel : channels_) {
        channel.value = channel.rest;
        // Clearing the flag makes a second call do nothing.
        if (std::exchange(channel.written, false)) write(channel);
    }
}

float Puppet::figureScale() const { return figure_ ? figure_->worldScale().y : 1; }

}  // namespace anim
