/*
 * Checks a clip's key and event data while loading, and then answers what a track holds, or how
 * far the figure travels, at a given time. `prepare` turns the flat lists of numbers into keys,
 * which `sample` reads, so it has to run first; badly formed data raises an error there instead of
 * during play. For travel, normalised times go through `secondsAt` before they reach the keys.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/timing.h"
#include "platform/math/rotation.h"

RECORD(anim::Track) { FIELDS(target, property, component, field, times, values, eases); }

RECORD(anim::Event) { FIELDS(time, operation, argument, object); }

ASSET(anim::Clip, Asset) { FIELDS(name, length, loop, tracks, events, move, turn); }

namespace anim {
namespace {

constexpr int kMostNumbersInKey = 4;
constexpr float kOvershoot = 1.70158f;

float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Smooth:
            return t * t * (3 - 2 * t);
        case Ease::In:
            return t * t;
        case Ease::Out:
            return t * (2 - t);
        case Ease::Back:
            // Runs past the target and returns: 0.5 gives about 1.09, while the two ends are still
            // 0 and 1.
            return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
        case Ease::Step:
            // Holds the last key; `interpolate` moves on to the next one when its time comes.
            return 0;
    }
    return t;
}

bool isKnownOperation(const std::string& name) {
    return std::ranges::any_of(types::all(), [&](const TypeInfo* type) { return type->operation(name) != nullptr; });
}

void checkField(const Track& track) {
    const FieldInfo* field = animatedType(track).field(track.field);
    if (!field) raiseError(fmt::format("{} has no field \"{}\" to animate", track.component, track.field));
    for (const std::type_info* type :
         {&typeid(float), &typeid(int), &typeid(bool), &typeid(Vec2), &typeid(Vec3), &typeid(Vec4), &typeid(Color)}) {
        if (*field->codec->type == *type) return;
    }
    raiseError(fmt::format("{}.{} is no number, flag, vector or colour", track.component, track.field));
}

}  // namespace

const TypeInfo& animatedType(const Track& track) {
    std::string name = track.component;
    // Only the first dot is replaced: "anim.Animator" becomes "anim::Animator".
    if (const auto dot = name.find('.'); dot != std::string::npos) name.replace(dot, 1, "::");
    const TypeInfo* type = types::find(name);
    if (!type) raiseError(fmt::format("there is no component \"{}\" to animate", track.component));
    return *type;
}

void Track::prepare() {
    keys_.clear();
    if (times.empty()) return;
    // Whole division, checked below: 13 numbers for 3 times give 4, but 4 * 3 is not 13, so the
    // track is refused.
    const int width = values.count() / times.count();
    if (width < 1 || width > kMostNumbersInKey || width * times.count() != values.count() ||
        eases.count() != times.count()) {
        raiseError(fmt::format("the keys of the track for \"{}\" differ in size", target));
    }
    if (!std::ranges::is_sorted(times)) raiseError(fmt::format("the keys for \"{}\" are out of order", target));
    if (property == Property::Field) checkField(*this);

    for (int i = 0; i < times.count(); ++i) {
        Vec4 value(0);
        for (int part = 0; part < width; ++part) value[part] = values[i * width + part];
        // A quaternion and its negative are the same rotation; picking the sign nearer to the
        // previous key makes the blend take the short way.
        if (property == Property::Orientation && i > 0 && math::dot(value, keys_.back().value) < 0) value = -value;
        keys_.push_back({value, times[i], property == Property::Active ? Ease::Step : eases[i]});
    }
    const Vec4 first = keys_.front().value;
    // A constant track needs one key, and `interpolate` returns it before it could divide by a
    // time span of 0.
    if (std::ranges::all_of(keys_, [&](const Key& key) { return key.value == first; })) keys_.resize(1);
}

Vec4 Track::interpolate(float time) const {
    if (time >= keys_.back().time) return keys_.back().value;
    if (time <= keys_.front().time) return keys_.front().value;
    // Keys lie about evenly, so a guess lands on or beside the right one.
    const float progress = (time - keys_.front().time) / (keys_.back().time - keys_.front().time);
    // Five even keys at 0 to 4 and a time of 2.5 give key 2, and the first loop steps on to 3.
    // Since the time lies after the first key, `next` ends at 1 or later and `next[-1]` exists.
    const Key* next = &keys_[static_cast<std::size_t>(progress * static_cast<float>(keys_.size() - 1))];
    while (next->time <= time) ++next;
    while (next[-1].time > time) --next;
    const Key& last = next[-1];
    return last.value + (next->value - last.value) * eased(next->ease, (time - last.time) / (next->time - last.time));
}

Vec4 Track::sample(float time) const {
    const Vec4 value = interpolate(time);
    if (property != Property::Rotation) return value;
    // Angles are blended as angles and turned into a quaternion only here, so turns of more than
    // half a circle survive.
    const Quat rotation = math::euler(Vec3(value));
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Clip::onLoaded() {
    length = std::max(length, timing::kFrame);
    for (Track& track : tracks) track.prepare();
    std::erase_if(tracks, [](const Track& track) { return track.empty(); });
    move.prepare();
    turn.prepare();
    std::ranges::stable_sort(events, {}, &Event::time);
    for (const Event& event : events) {
        if (event.time < 0 || event.time > length) {
            raiseError(fmt::format("the event \"{}\" lies outside the clip \"{}\"", event.operation, name));
        }
        if (!isKnownOperation(event.operation)) {
            raiseError(fmt::format("no component has the operation \"{}\" that \"{}\" calls", event.operation, name));
        }
    }
}

float Clip::secondsAt(float normalizedTime) const {
    // Looping keeps the fraction: 2.25 gives a quarter of the length, and -0.25 gives three
    // quarters.
    return length * (loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f));
}

Vec4 Clip::travelled(float seconds) const {
    return {move.empty() ? Vec3(0) : Vec3(move.sample(seconds)), turn.empty() ? 0 : turn.sample(seconds).x};
}

Vec4 Clip::travel(float from, float to) const {
    if (move.empty() && turn.empty()) return Vec4(0);
    Vec4 distance = travelled(secondsAt(to)) - travelled(secondsAt(from));
    // Makes up for the laps that the wrapped times lose: at an even 2 metres a play, 0.75 to 1.25
    // gives 0.5 - 1.5 + 2 = 1. Backward play counts laps below 0.
    const float laps = loop ? std::floor(to) - std::floor(from) : 0;
    if (laps != 0) distance += (travelled(length) - travelled(0)) * laps;
    return distance;
}

}  // namespace anim
