/*
 * Keeps a group of particle systems at the wave's crest and controls when they emit. In one mode
 * the object sits beside the crest and the systems' own emission is switched by the surfer's
 * distance in wave time; in the other that emission is off and particles are placed one by one at
 * random points along the crest. The position update comes first in each frame, because it also
 * finds the wave again when the reference is empty, and the rest depends on it.
 */
#include "ocean/water_fx/BoundParticleSystemWater.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/particles/EffectRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "ocean/WaveGenerator.h"
#include "ocean/water_fx/WaveRider.h"

namespace driftline {

REGISTER_COMPONENT(BoundParticleSystemWater)

void BoundParticleSystemWater::OnStart() {
    wave = Scenes::FindComponent<WaveGenerator>();
    surfer = Scenes::FindComponent<WaveRider>();
    const auto systems = GetComponentsInChildren<ParticleSystem>();
    particleSystems.assign(systems.begin(), systems.end());
}

void BoundParticleSystemWater::OnFrame() {
    if (bind) RealUpdate();
}

void BoundParticleSystemWater::RealUpdatePos() {
    if (!wave) wave = Scenes::FindComponent<WaveGenerator>();
    // When emitting along the crest, the offset is added to each particle instead, so the object
    // itself stays on the crest.
    if (wave) Object().SetPosition(wave->GetCrest(currentT) + (emitFromCrest ? Vector3(0) : WorldOffset()));
}

void BoundParticleSystemWater::RealUpdate() {
    RealUpdatePos();
    if (!wave) return;
    if (!surfer) surfer = Scenes::FindComponent<WaveRider>();
    // Systems can vanish while this component lives, and the loops below dereference every entry.
    std::erase_if(particleSystems, [](const Ref<ParticleSystem>& system) { return !system; });
    const float t = emissionRelativeToSurfer && surfer ? surfer->WaveT() : currentT;
    if (emitFromCrest) return EmitAlongCrest(t);

    // The reach differs by side: x applies when the surfer's wave time is below currentT, y
    // otherwise. At a currentT of 0.5, a surfer at 0.45 with an x of 0.1 keeps the emission on.
    // Without a surfer it is always on.
    const float reach = t < currentT ? wave->particleRangeOffset.x : wave->particleRangeOffset.y;
    for (const auto& system : particleSystems) system->emission.enabled = !surfer || std::abs(t - currentT) < reach;
}

void BoundParticleSystemWater::ForceRescale() {
    ParticleSystem* system = GetComponent<ParticleSystem>();
    // The next system sets the spacing; the previous one stands in at the end of the row.
    const Ref<BoundParticleSystemWater> neighbour = nextParticleSystem ? nextParticleSystem : prevParticleSystem;
    if (emitFromCrest || !allowRescale || !system || !neighbour) return;
    const float gap = std::abs(neighbour->Object().Position().z - Object().Position().z);
    // Written as a negation so that NaN is turned away along with zero.
    if (!(gap > 0)) return;
    system->shape.radius = gap * scaleToNext;
    if (!system->sizeOverLifetime.enabled || baseSize == 0) return;
    // Sizes follow the radius in proportion: a gap of 2 with a scaleToNext of 0.5 gives a radius
    // of 1, which doubles the sizes for a baseSize of 0.5.
    system->sizeOverLifetime.constantMin *= system->shape.radius / baseSize;
    system->sizeOverLifetime.constantMax *= system->shape.radius / baseSize;
}

Vector3 BoundParticleSystemWater::WorldOffset() const {
    return offsetFromCrest * Vector3(wave->pointSize.x, wave->pointSize.y, 1);
}

void BoundParticleSystemWater::EmitAlongCrest(float centerT) {
    // A rate of zero or less would give no usable interval for the loop below.
    if (!(rate > 0)) return;
    const float interval = 1 / rate;
    // The remainder carries over to the next frame, so the average rate does not depend on the
    // frame rate. At a rate of 10, a frame of 0.25 seconds emits twice and keeps 0.05.
    for (accumulator += Time::Delta(); accumulator > interval; accumulator -= interval) {
        for (const auto& system : particleSystems) {
            system->emission.enabled = false;
            const float t = EffectRandom::Range(centerT - emissionRange, centerT + emissionRange);
            // The crest is in world space, so the point is converted to the object's local space,
            // using the position set earlier in the same update.
            system->EmitAt(Object().InverseTransformPoint(wave->GetCrest(t) + WorldOffset()));
        }
    }
}

}  // namespace driftline
