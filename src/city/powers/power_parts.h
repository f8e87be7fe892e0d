#pragma once

#include "platform/render/renderer.h"

namespace city {

/// The hero's body, and the ball that he curls into.
struct Ball {
    Ref<render::Renderer> Main_Idel;  ///< The body's own renderer, if it has one.
    Ref<Object> mixamo;               ///< The body.
    Ref<Object> Rollor_Idel;          ///< The ball.

    void curlUp(bool curled) const {
        if (Main_Idel) Main_Idel->setEnabled(!curled);
        setShown(mixamo, !curled);
        setShown(Rollor_Idel, curled);
    }
};

/// The name of a power's animator state, and of its flag.
inline std::string powerState(int id) { return fmt::format("SuperPower_{}", id); }

// The powers that do more than play their clip and strike what is near.
inline constexpr int kThunderPower = 2;
inline constexpr int kLaserPower = 3;
inline constexpr int kBlastPower = 4;
inline constexpr int kRollPower = 6;
inline constexpr int kWebPower = 7;

// Seconds from the start of a thunder flight to its strike, and to the end of its camera shot.
inline constexpr float kThunderStrike = 2.5f;
inline constexpr float kThunderShot = 3;

}  // namespace city
