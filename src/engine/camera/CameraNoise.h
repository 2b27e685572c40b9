#pragma once

#include "engine/camera/VirtualCamera.h"

namespace driftline {

/// Shakes the virtual camera beside it.
class CameraNoise : public Component {
public:
    float amplitudeGain = 1;
    float frequencyGain = 1;
    // At gains of 1.
    Vector3 positionAmplitude{0};  ///< Along the camera's own axes.
    Vector3 rotationAmplitude{1};
    float frequency = 1;

    void Shake(Shot& shot, float seconds);

    REFLECT(CameraNoise, amplitudeGain, frequencyGain, positionAmplitude, rotationAmplitude, frequency)

private:
    float phase_ = 0;
};

}  // namespace driftline
