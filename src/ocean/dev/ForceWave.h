#pragma once

#include "ocean/WaveGenerator.h"

namespace driftline {

/// Gives the generator on its object a fixed shape.
class ForceWave : public Component {
public:
    AssetRef<WaveAnimation> waveAnimation;

    void OnStart() override;

    REFLECT(ForceWave, waveAnimation)
};

}  // namespace driftline
