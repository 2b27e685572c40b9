/*
 * Gives free functions over the one Timeline service, which is created on first use. The timeline
 * counts in doubles, and the narrowing to float happens here on reading. `RealNow`, `UtcNow` and
 * `LocalNow` go to the clock itself, so they need `Timeline::Start` to have run.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Timeline.h"

namespace driftline::Time {
namespace {

constexpr float kMinStepLength = 1e-4f;

Timeline& State() {
    return Service<Timeline>();
}

}  // namespace

float Now() {
    return static_cast<float>(State().Now());
}

float Delta() {
    return State().inStep ? State().stepLength : State().frameDelta;
}

float UnscaledNow() {
    return static_cast<float>(State().unscaledTime);
}

// Not capped after a stall, unlike `Delta`: a frame of 1 s at scale 1 reads 1 here and a third
// there.
float UnscaledDelta() {
    return State().unscaledDelta;
}

float RealNow() {
    return static_cast<float>(State().clock->Seconds() - State().startReading);
}

float SinceSceneLoad() {
    return static_cast<float>(State().Now() - State().sceneLoadTime);
}

DateTime UtcNow() {
    return State().clock->UtcNow();
}

DateTime LocalNow() {
    return State().clock->LocalNow();
}

int64_t FrameCount() {
    return State().frameCount;
}

float Scale() {
    return State().scale;
}

// A negative scale becomes 0, so game time can stop but not run backwards.
void SetScale(float scale) {
    State().scale = std::max(0.0f, scale);
}

float StepLength() {
    return State().stepLength;
}

// With a length of 0, `Timeline::NextStep` would find a step due forever.
void SetStepLength(float seconds) {
    State().stepLength = std::max(kMinStepLength, seconds);
}

int TargetFrameRate() {
    return State().targetFrameRate;
}

// `Timeline::BeginFrame` divides by this rate, so it must not be 0.
void SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = std::max(1, framesPerSecond);
}

}  // namespace driftline::Time
