#pragma once

#include "platform/core/component.h"

namespace audio {
class Source;
}

namespace kits {

class Car;

/// Gives the car above it an engine that climbs through its gears, and squealing tyres. Both sources loop.
class CarSound final : public Component {
public:
    Ref<audio::Source> engine;
    Ref<audio::Source> skid;

private:
    void onCreate() override;
    void onFrame() override;

    Ref<Car> car_;

    DESCRIBED(CarSound);
};

}  // namespace kits
