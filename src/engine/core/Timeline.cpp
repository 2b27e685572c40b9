#include "engine/core/Timeline.h"

#include <algorithm>
#include <cmath>

namespace driftline {
namespace {

/// After a stall the game slows down rather than running a burst of steps.
constexpr double kMaxFrameSeconds = 1.0 / 3.0;
/// A frame this close to the target length counts as exactly that long, so jitter can't vary its number of steps.
constexpr double kJitterSeconds = 0.002;
/// The share of a step that rounding may leave missing.
constexpr double kStepTolerance = 1e-3;

}  // namespace

void Timeline::Start(const Clock& source) {
    clock = &source;
    startReading = source.Seconds();
}

void Timeline::BeginFrame() {
    const double reading = clock->Seconds() - startReading;
    const double period = 1.0 / targetFrameRate;
    double elapsed = reading - unscaledTime;
    if (std::abs(elapsed - period) < kJitterSeconds) elapsed = period;

    const double scaled = std::min(elapsed, kMaxFrameSeconds) * scale;
    unscaledTime = reading;
    unscaledDelta = static_cast<float>(elapsed);
    frameTime += scaled;
    frameDelta = static_cast<float>(scaled);
    ++frameCount;
}

bool Timeline::NextStep() {
    inStep = scale > 0 && frameTime - stepTime >= stepLength * (1 - kStepTolerance);
    if (inStep) stepTime = std::min(stepTime + stepLength, frameTime);
    return inStep;
}

}  // namespace driftline
