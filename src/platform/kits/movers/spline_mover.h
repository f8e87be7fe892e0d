#pragma once

#include "platform/kits/movers/path_mover.h"

namespace kits {

/// Follows a smooth curve through its points at an even speed, facing along it.
class SplineMover : public PathMover {
public:
    bool turnsObject = true;  ///< False for a camera that aims elsewhere.

private:
    static constexpr int kPieces = 16;

    void beginLeg(int to) override;
    bool travel(float& seconds) override;

    /// The point of that index, which may lie beyond either end of the list.
    Vec3 guidePoint(int index) const;
    Vec3 curveAt(float fraction) const;

    std::array<Vec3, 4> guides_;                ///< The leg runs between the middle two.
    std::array<float, kPieces + 1> lengths_{};  ///< Metres from the leg's start to even fractions of it.
    float travelled_ = 0;
    DESCRIBED(SplineMover);
};

}  // namespace kits
