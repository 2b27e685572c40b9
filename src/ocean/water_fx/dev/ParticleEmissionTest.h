#pragma once

#include "engine/particles/ParticleSystem.h"

namespace driftline {

/// Makes its particle systems burst every two seconds.
class ParticleEmissionTest : public Component {
public:
    std::vector<Ref<ParticleSystem>> pSystems;
    float timer = 0;  ///< When the last burst began.

    Sequence SpawnParticles();

    void OnStart() override;
    void OnFrame() override;

    REFLECT(ParticleEmissionTest, pSystems)

private:
    static constexpr float kPause = 2;
    static constexpr int kBurstFrames = 10;
    static constexpr int kParticlesPerFrame = 5;
};

}  // namespace driftline
