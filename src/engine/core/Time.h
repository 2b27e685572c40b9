#pragma once

#include <cstdint>

#include "engine/core/Clock.h"

/// The game's clocks, in seconds.
namespace driftline::Time {

inline constexpr float kDefaultStepLength = 1.0f / 60.0f;

/// Scaled game time at the start of this frame; inside a step, the step's time.
float Now();
/// Scaled length of this frame; inside a step, the step length.
float Delta();
float UnscaledNow();
float UnscaledDelta();
/// Unscaled time at this very moment.
float RealNow();
/// Scaled time since the current scene was loaded.
float SinceSceneLoad();
DateTime UtcNow();
DateTime LocalNow();
int64_t FrameCount();

/// Scale and step length may change at any moment and outlive scenes. At scale 0 no step runs.
float Scale();
void SetScale(float scale);
float StepLength();
void SetStepLength(float seconds);

/// Frames per second that the main loop aims at.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace driftline::Time
