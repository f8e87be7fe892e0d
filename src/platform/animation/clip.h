#pragma once

#include <string>

#include "platform/core/describe.h"

namespace anim {

/// What a track changes. `Rotation` has (pitch, yaw, roll) keys and can spin; `Orientation` has quaternion keys
/// (x, y, z, w) and turns the short way. `Offset` is a position measured from where the object was authored.
enum class Property { Rotation, Orientation, Position, Offset, Scale, Active, Field };

/// How a value arrives at a key. `Step` waits and jumps; `Back` overshoots a little.
enum class Ease { Linear, Smooth, In, Out, Back, Step };

/// The keys of one animated value.
struct Track {
    std::string target;  ///< The nearest object of this name or path below the player; empty for its own.
    Property property = Property::Rotation;
    std::string component;  ///< For `Field`: the class, and
    std::string field;      ///< its number, flag, vector or colour.
    List<float> times;
    List<float> values;  ///< The same count of numbers for each key, one key after the other.
    List<Ease> eases;    ///< One for each key.

    /// Checks the keys and makes them ready for sampling.
    void prepare();
    bool empty() const { return keys_.empty(); }
    /// Holds the first and last key beyond the ends. Both kinds of rotation give a quaternion, not of unit length.
    Vec4 sample(float time) const;

private:
    /// A value at one moment of the clip.
    struct Key {
        Vec4 value;
        float time;
        Ease ease;
    };

    Vec4 interpolate(float time) const;

    std::vector<Key> keys_;
    DESCRIBED_DATA(Track);
};

/// A call of an operation on the components of the player's object.
struct Event {
    float time = 0;
    std::string operation;
    Value argument;
    std::string object;  ///< In place of `argument`: the name of an object, looked for when the event fires.

    DESCRIBED_DATA(Event);
};

/// A stretch of animation. Tracks whose object is missing are passed over, so that different figures share clips.
class Clip : public Asset {
public:
    std::string name;
    float length = 0;  ///< Seconds.
    bool loop = false;
    List<Track> tracks;
    List<Event> events;
    Track move;  ///< Root motion: metres covered so far, along the figure's own axes.
    Track turn;  ///< Root motion: degrees of yaw so far.

    void onLoaded() override;

    /// The seconds into the clip at a normalised time, which counts plays and keeps growing.
    float secondsAt(float normalizedTime) const;
    /// The root motion between two normalised times: metres in x, y and z, and yaw in w.
    Vec4 travel(float from, float to) const;

private:
    Vec4 travelled(float seconds) const;

    DESCRIBED_DATA(Clip);
};

/// The described class that a `Field` track names. Raises an error when there is none.
const TypeInfo& animatedType(const Track& track);

}  // namespace anim
