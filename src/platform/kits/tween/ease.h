#pragma once

namespace kits {

/// How a tween spreads its way over its time.
enum class Ease { Linear, InQuad, OutQuad, InOutSine, InBack, OutBack, Flash };

/// The part of the way covered after `fraction` (0 to 1) of the time. The back eases overshoot.
float eased(Ease ease, float fraction);

}  // namespace kits
