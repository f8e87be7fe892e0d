/*
 * Maps a part of the time to a part of the way, with exact 0 and 1 at and beyond the ends. The Out
 * eases are their In partners turned round in time and value.
 */
#include "platform/kits/tween/ease.h"

#include <cmath>
#include <numbers>

namespace kits {

float eased(Ease ease, float fraction) {
    constexpr float kOvershoot = 1.70158f;  // Passes the end by a tenth of the way.
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            return fraction * fraction;
        case Ease::OutQuad:
            return 1 - eased(Ease::InQuad, 1 - fraction);
        case Ease::InOutSine:
            return (1 - std::cos(fraction * std::numbers::pi_v<float>)) / 2;
        case Ease::InBack:
            // Negative at first, about -0.09 at 0.5, so `OutBack` passes 1 by as much there.
            return fraction * fraction * ((kOvershoot + 1) * fraction - kOvershoot);
        case Ease::OutBack:
            return 1 - eased(Ease::InBack, 1 - fraction);
        case Ease::Flash:
            // Reaches 1 at a third, falls to 0 at two thirds and ends at 1.
            return 1 - std::abs(std::fmod(3 * fraction, 2.0f) - 1);  // There, back and there again.
    }
    return fraction;
}

}  // namespace kits
