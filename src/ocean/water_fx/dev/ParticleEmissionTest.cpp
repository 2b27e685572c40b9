/*
 * Starts a burst once more than kPause seconds have passed since the last began, or since OnStart
 * for the first. The sequence spreads it over ten frames of 5 particles, so each system emits 50.
 */
#include "ocean/water_fx/dev/ParticleEmissionTest.h"

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(ParticleEmissionTest)

void ParticleEmissionTest::OnStart() {
    timer = Time::Now();
}

void ParticleEmissionTest::OnFrame() {
    if (Time::Now() - timer <= kPause) return;
    StartSequence(SpawnParticles());
    timer = Time::Now();
}

Sequence ParticleEmissionTest::SpawnParticles() {
    for (int frame = 0; frame < kBurstFrames; ++frame) {
        for (const auto& system : pSystems) {
            if (system) system->Emit(kParticlesPerFrame);
        }
        co_await Wait::Frame();
    }
}

}  // namespace driftline
