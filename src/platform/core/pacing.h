#pragma once

#include <cstdint>

/// How often the window shows a picture. The game itself always steps 60 times a second.
namespace pacing {

/// The pictures shown so far, and the seconds on the wall clock that they took.
struct Tally {
    std::int64_t pictures = 0;
    double seconds = 0;
};

/// The main loop reports each picture with the time since the one before.
void notePicture(double seconds);
/// Without a window, each frame of the game counts as a picture.
Tally tally();

/// Asks for no more than so many pictures a second; 0 or less lifts the limit. It outlives the scene.
void setTargetRate(int picturesPerSecond);
/// The fewest steps between two pictures that keep to that limit.
int stepsPerPicture();

}  // namespace pacing
