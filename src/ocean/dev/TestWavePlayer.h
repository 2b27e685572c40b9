#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class WaveGenerator;

/// A clock for looking at a wave: it ramps up, sways about one moment for a while, runs out and starts over.
class TestWavePlayer : public Component {
public:
    Ref<WaveGenerator> wave;
    float waveSpeed = 0.05f;         ///< Wave time per second.
    float waveStart = 0.3f;          ///< Where the hold starts.
    float waveEnd = 5;               ///< Where the cycle restarts.
    float waveSustainTime = 10;      ///< The shortest hold, in seconds.
    float waveSustainWindow = 0.1f;  ///< The width of the sway, in wave time.
    float sustainFrequency = 0.1f;   ///< Radians per second.
    float currentTime = 0;
    float sustainTime = 0;

    void OnStart() override;
    void OnFrame() override;

    REFLECT(TestWavePlayer, wave, waveSpeed, waveStart, waveEnd, waveSustainTime, waveSustainWindow, sustainFrequency,
            currentTime)
};

}  // namespace driftline
