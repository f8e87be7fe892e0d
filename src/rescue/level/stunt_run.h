#pragma once

#include "platform/core/object.h"

/// What the parts that both games share ask of the stunt game's manager, which sets `current` when it is created.
class StuntRun {
public:
    static inline Ref<StuntRun> current;

    virtual ~StuntRun() = default;

    /// From 0.
    virtual int level() const = 0;
    /// The car that the player drives; absent until the level is set up.
    virtual Ref<Object> car() const = 0;
    /// The seconds at which the clock starts.
    virtual float clockStart() const = 0;
    /// Makes the first (1) or the second (2) spare car the one that the player drives.
    virtual void chooseSpareCar(int number) = 0;
    /// Puts the hero into the car after a delay.
    virtual void boardAfter(float seconds) = 0;
};
