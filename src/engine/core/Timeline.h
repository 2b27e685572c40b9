#pragma once

#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace driftline {

/// The state behind `Time`: turns readings of the clock into frames and physics steps.
class Timeline : public EngineService {
public:
    void Start(const Clock& source);
    void BeginFrame();
    /// Enters the next physics step if one is due; otherwise leaves the steps and returns false.
    bool NextStep();

    double Now() const { return inStep ? stepTime : frameTime; }

    const Clock* clock = nullptr;
    float scale = 1;
    float stepLength = Time::kDefaultStepLength;
    int targetFrameRate = 60;

    int64_t frameCount = 0;
    double startReading = 0;
    double unscaledTime = 0;
    double frameTime = 0;
    double stepTime = 0;
    double sceneLoadTime = 0;
    float unscaledDelta = 0;
    float frameDelta = 0;
    bool inStep = false;
};

}  // namespace driftline
