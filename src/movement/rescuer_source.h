#pragma once

#include "platform/core/object.h"

/// How the rescuer's camera and flight learn of the scene's managers, which register here when they are created.
class RescuerSource {
public:
    static inline Ref<RescuerSource> ofRescue;  ///< City and animal rescue.
    static inline Ref<RescuerSource> ofStunt;

    /// The manager of the stored mode; absent when there is none.
    static Ref<RescuerSource> ofMode();
    static bool isStuntMode();

    virtual ~RescuerSource() = default;
    /// The character in play.
    virtual Ref<Object> rescuer() const = 0;
    /// Holds the ground controls as its first child and the flight controls as its second; may be absent.
    virtual Ref<Object> touchPad() const { return {}; }
};
