#pragma once

#include <string>
#include <string_view>

#include "platform/core/describe.h"

namespace audio {

/// A volume that several sources share.
class Group : public Asset {
public:
    float decibels = 0;     ///< 0 is full volume and -80 silence.
    std::string parameter;  ///< The name under which a `Mixer` sets `decibels`.

    float gain() const;

    DESCRIBED_DATA(Group);
};

/// A set of groups whose volumes can be set by name.
class Mixer : public Asset {
public:
    List<Shared<Group>> groups;

    /// Returns whether any group has that parameter.
    bool setParameter(std::string_view parameter, float decibels);

    DESCRIBED_DATA(Mixer);
};

}  // namespace audio
