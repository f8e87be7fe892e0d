#pragma once

namespace render {

/// Decides whether edges on the screen are smoothed. That takes a third of a software rasteriser's time, so it is
/// given up for the rest of a scene once the frames have been slow for a while.
class Smoothing {
public:
    bool on() const { return slowness_ < kPatience; }
    void noteFrame(double seconds) {
        if (!on()) return;
        if (seconds > kSlowFrame) {
            ++slowness_;
        } else if (slowness_ > 0) {
            --slowness_;
        }
    }

private:
    static constexpr double kSlowFrame = 0.019;  ///< Leaves room for the game's steps at 40 frames a second.
    static constexpr int kPatience = 8;

    int slowness_ = 0;  ///< By how many the slow frames of late outnumber the quick ones.
};

}  // namespace render
