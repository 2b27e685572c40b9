/*
 * Keeps the wave's clock and its current shape, and converts between world z and wave time for the
 * section and crest queries. Each frame ActualUpdate decides whether the sheet has to be built
 * again, then refreshes a GPU sheet's emitters and last the material, which receives the clock and
 * the offset that OnStep sums up. SetTime just moves the clock and marks the sheet for the next
 * frame.
 */
#include "ocean/WaveGenerator.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "ocean/curves/WaveBezier.h"
#include "ocean/legacy/WaveProfile.h"

namespace driftline {

REGISTER_COMPONENT(WaveGenerator)

WaveGenerator* WaveGenerator::GetPlayableWave() {
    for (WaveGenerator* wave : Scenes::FindComponents<WaveGenerator>()) {
        if (wave->Object().tag == "Playable") return wave;
    }
    return nullptr;
}

// A shape set before this call wins over initialWave.
void WaveGenerator::OnCreate() {
    if (!waveFinal_) SetWaveFinal(initialWave);
}

void WaveGenerator::OnStart() {
    if (!meshFilter) meshFilter = GetComponent<MeshFilter>();
    material = nullptr;
    if (gpuMesh) BuildWave();
    initialAutoOffsetDir = autoOffsetDir;
}

/// The spots' list keeps every shape loaded: what a shape built for drawing and for its surface goes when the wave
/// that drew it moves on to another shape or goes itself, or each spot shown or ridden would hold on to it for good.
void WaveGenerator::OnDestroy() {
    if (waveFinal_) waveFinal_->ForgetBuilt();
}

// BuildWave returns at once while a GPU mesh exists, so a new pointSize reaches that mesh only if
// it is dropped here. Changing between the two kinds of sheet drops it too.
void WaveGenerator::ActualUpdate() {
    if (gpuMesh != prevGPUGen_ || (gpuMesh && meshGenPointSize_ != pointSize)) mesh = nullptr;
    prevGPUGen_ = gpuMesh;
    if (rebuildWave || !mesh) BuildWave();
    if (gpuMesh) UpdateEmitters();
    UpdateMaterial(true);
}

void WaveGenerator::OnStep() {
    if (autoOffset) manualOffsetUV += autoOffsetDir * autoOffsetSpeed * Time::StepLength();
}

// NaN becomes 0, or it would spread to the wave times computed from the clock.
void WaveGenerator::SetTime(float t) {
    slice_ = std::isnan(t) ? 0 : t;
    rebuildWave = true;
}

void WaveGenerator::SetWaveFinal(AssetRef<WaveAnimation> shape) {
    ResetParticleSystems();
    manualOffsetUV = Vector2(0);
    if (gpuMesh) mesh = nullptr;  // The flat sheet is the shape at wave time 0, which differs between shapes.
    // Setting the same shape again keeps its built maps. The old shape has to forget its own
    // before the next line replaces the pointer.
    if (waveFinal_ && waveFinal_ != shape) waveFinal_->ForgetBuilt();
    waveFinal_ = shape && shape->CheckPlayable() ? std::move(shape) : nullptr;
}

void WaveGenerator::ResetParticleSystems() {
    for (std::optional<EmitterTable>* table : {&generatedEmitters, &foamEmitters}) {
        if (!*table) continue;
        for (const auto& [name, emitter] : **table) Destroy(emitter.root ? &*emitter.root : nullptr);
        table->reset();
    }
}

float WaveGenerator::GetCurveT_Unclamped(float posZ) const {
    return slice_ - timeScaleZ * (posZ + Length() / 2) / Length();
}

float WaveGenerator::GetCurveT(float posZ) const {
    return Clamp01(GetCurveT_Unclamped(posZ));
}

// Inverts GetCurveT_Unclamped: in the same example a wave time of 0.25 gives 0.5 * 1000 - 500 = 0.
float WaveGenerator::GetZ(float t) const {
    return (slice_ - t) * Length() / timeScaleZ - Length() / 2;
}

// A profile section that is not a WaveBezier fails the cast and gives null, as does having no
// source.
WaveBezier* WaveGenerator::GetCurve(float t) const {
    if (waveFinal_) return &waveFinal_->GetCurve(t);
    legacySection_ = waveProfile ? std::dynamic_pointer_cast<WaveBezier>(waveProfile->GetCurve(t)) : nullptr;
    return legacySection_.get();
}

// The older sources have no cheaper outline, and give their whole section.
WaveBezier* WaveGenerator::GetOutline(float t) const {
    return waveFinal_ ? &waveFinal_->GetOutline(t) : GetCurve(t);
}

WaveBezier* WaveGenerator::GetCurve(Vector3 pos) const {
    WaveBezier* section = GetCurve(GetCurveT(pos));
    if (section) section->Scale(pointSize.x, pointSize.y, 1);
    return section;
}

WaveBezier* WaveGenerator::GetOutline(Vector3 pos) const {
    WaveBezier* section = GetOutline(GetCurveT(pos));
    if (section) section->Scale(pointSize.x, pointSize.y, 1);
    return section;
}

float WaveGenerator::InterpolationSpan() const {
    if (waveAnimation) return waveMetadata ? waveMetadata->interpolationWindow / waveMetadata->totalTime : 0;
    return waveProfile ? waveProfile->interpolationWindowSize / waveProfile->totalTime : 0;
}

Vector3 WaveGenerator::GetCrest(Vector3 pos) const {
    return PlaceCrest(GetCurveT(pos), pos.z);
}

Vector3 WaveGenerator::GetCrest(float tCurve) const {
    return PlaceCrest(tCurve, GetZ(tCurve));
}

Vector3 WaveGenerator::PlaceCrest(float t, float z) const {
    if (!waveFinal_) return Vector3(0);
    const Vector3 crest = waveFinal_->GetCrest(t);
    return {crest.x * pointSize.x + Object().Position().x, crest.y * pointSize.y, z};
}

// With pipeRange 0.25 to 0.75, pipeDistance 2 to 4 and pointSize.x 1.5, a time of 0.5 is halfway
// and gives 3 * 1.5 = 4.5.
float WaveGenerator::GetPipeDistance(float t) const {
    const float progress = InverseLerp(waveFinal_->pipeRange.x, waveFinal_->pipeRange.y, t);
    return Lerp(waveFinal_->pipeDistance.x, waveFinal_->pipeDistance.y, progress) * pointSize.x;
}

}  // namespace driftline
