#pragma once

#include <cstdint>

/// The game's clocks. Both count frames, not the wall clock, so that runs repeat.
namespace timing {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrame = 1.0f / kFramesPerSecond;
inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kLargestScale = 5;

/// Game seconds of this frame; `kPhysicsStep` inside a physics step; 0 at time scale 0.
float delta();
/// Game seconds since launch.
float now();
/// Game seconds since the current scene was loaded.
float sinceSceneLoad();
/// Seconds since launch, whatever the time scale.
float realNow();
std::int64_t frameCount();
bool inPhysicsStep();
/// How far game time has come from the last physics step to the next, 0..1.
float physicsFraction();

float scale();
/// Takes effect from the next frame and outlives the scene.
void setScale(float scale);

/// Holds game time still without touching the scale, as under a full-screen advert.
void setHeld(bool held);
bool held();

}  // namespace timing
