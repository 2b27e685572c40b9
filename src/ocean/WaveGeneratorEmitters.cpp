/*
 * Makes and refreshes what a shape's emitters need on a GPU sheet: ribbons that particles are born
 * on and foam tubes, or one prefab used in their place. UpdateEmitters runs from ActualUpdate, and
 * the two emitter tables remember by name what exists, so that objects are instantiated once and
 * reshaped afterwards. Ribbons and tubes are laid by the same kind of sweep: points along z, a
 * time in seconds for each, and the emitter's curves read at that time.
 */
#include <cmath>

#include "engine/core/Worker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "ocean/WaveGenerator.h"
#include "ocean/water_fx/BoundParticleSystemWater.h"
#include "ocean/water_fx/FoamCylinder.h"

namespace driftline {
namespace {

constexpr int kRibbonQuads = 10;
constexpr int kTubePoints = 100;
// Compared with the sum of the widths of all the ribbon's rows, before gpuMeshEmitterSize is
// applied.
constexpr float kLeastRibbonWidth = 0.001f;

/// Where each of an emitter's curves was last read, for the times of one sweep along the wave, which come in order.
struct EmitterSweep {
    std::size_t x = 0, y = 0, rot = 0, scale = 0, intensity = 0;
};

/// On the wave's sheet, whose points are `pointSize` apart.
Vector3 EmitterPoint(const WaveAnimation::WaveEmmiter& emitter, float seconds, float localZ, Vector3 pointSize,
                     EmitterSweep& sweep) {
    // Only x and y are scaled here; localZ is already a distance, as Length() includes
    // pointSize.z.
    return {emitter.x.Evaluate(seconds, sweep.x) * pointSize.x, emitter.y.Evaluate(seconds, sweep.y) * pointSize.y,
            localZ};
}

// Without a prefab the ribbon still gets its root, which keeps UpdateRibbon from creating it again
// at the next frame.
WaveGenerator::GeneratedEmitter CreateRibbon(const WaveAnimation::WaveEmmiter& emitter, SceneObject& parent) {
    SceneObject& object = SceneObject::Create(emitter.name, &parent);
    object.layer = Layer::FX;
    auto& filter = object.AddComponent<MeshFilter>();
    filter.mesh = std::make_shared<Mesh>();
    filter.mesh->name = emitter.name;
    auto& renderer = object.AddComponent<MeshRenderer>();
    // The ribbon is not to be drawn, but its renderer has to exist: the particle system's shape
    // points to it below.
    renderer.SetEnabled(false);

    WaveGenerator::GeneratedEmitter ribbon;
    ribbon.root = &object;
    if (!emitter.particleSystemPrefab) return ribbon;
    ribbon.emitterObject = &Instantiate(*emitter.particleSystemPrefab, &object);
    ribbon.emitterObject->layer = Layer::FX;
    ribbon.ps = ribbon.emitterObject->GetComponent<ParticleSystem>();
    if (ribbon.ps) ribbon.ps->shape.meshRenderer = &renderer;
    return ribbon;
}

}  // namespace

void WaveGenerator::UpdateEmitters() {
    if (genParticleEmitter) {
        GenerateParticleEmitter();
    } else {
        // Runs every frame while the spray is off, and does nothing once both tables are empty.
        ResetParticleSystems();
    }
}

void WaveGenerator::GenerateParticleEmitter() {
    if (!waveFinal_ || !meshFilter) return;
    if (waveFinal_->boundParticleSystems) return GenerateCustomParticleSystems();
    // Missing tables mean a first run or a reset, so ribbons still hanging under the sheet are
    // cleared before new ones are made.
    if (!generatedEmitters || !foamEmitters) {
        for (const auto& leftover : meshFilter->Object().Children()) Destroy(*leftover);
        generatedEmitters.emplace();
        foamEmitters.emplace();
    }
    for (const WaveAnimation::WaveEmmiter& emitter : waveFinal_->emitters) {
        UpdateRibbon(emitter);
        if (emitter.foamCylinderPrefab) UpdateFoamTube(emitter);
    }
}

void WaveGenerator::GenerateCustomParticleSystems() {
    // The group is made once; later frames leave it alone.
    if (foamPS) return;
    foamPS = &Instantiate(*waveFinal_->boundParticleSystems);
    // A group is sized by the gap to its neighbour, so all must be in place first.
    const auto groups = foamPS->GetComponentsInChildren<BoundParticleSystemWater>();
    for (BoundParticleSystemWater* group : groups) group->ForceUpdate();
    for (BoundParticleSystemWater* group : groups) group->ForceRescale();
}

// Rebuilt every frame in place: only its corners move, so its triangles are made once.
void WaveGenerator::UpdateRibbon(const WaveAnimation::WaveEmmiter& emitter) {
    // The lookup adds an empty entry for a new name. Names must differ within a shape, or two
    // emitters would write to one ribbon.
    GeneratedEmitter& ribbon = (*generatedEmitters)[emitter.name];
    if (!ribbon.root) ribbon = CreateRibbon(emitter, meshFilter->Object());
    Mesh& strip = *ribbon.root->GetComponent<MeshFilter>()->mesh;
    strip.vertices.resize(2 * (kRibbonQuads + 1));
    strip.colors.resize(strip.vertices.size());
    EmitterSweep sweep;
    float widths = 0;
    for (int i = 0; i <= kRibbonQuads; ++i) {
        // Local z from one end to the other: for a length of 1000, rows 0, 5 and 10 lie at -500, 0
        // and 500.
        const float z = Length() * (static_cast<float>(i) / kRibbonQuads - 0.5f);
        // The object's z is added because GetCurveT takes world z, while the vertices stay local.
        // The curves are keyed in seconds, hence the product with totalTime.
        const float seconds = GetCurveT(Object().Position().z + z) * waveFinal_->totalTime;
        const float angle = glm::radians(emitter.rot.Evaluate(seconds, sweep.rot));
        const float width = emitter.scale.Evaluate(seconds, sweep.scale);
        const Vector3 half = Vector3(std::cos(angle), std::sin(angle), 0) * width * gpuMeshEmitterSize;
        const Vector3 center = EmitterPoint(emitter, seconds, z, pointSize, sweep);
        strip.vertices[2 * i] = center + half;
        strip.vertices[2 * i + 1] = center - half;
        strip.colors[2 * i] = strip.colors[2 * i + 1] = {1, 1, 1, emitter.intensity.Evaluate(seconds, sweep.intensity)};
        widths += width;
    }
    // Row i owns vertices 2i and 2i + 1. The first quad becomes 0, 3, 2 and 0, 1, 3, which share
    // the diagonal 0-3 and wind the same way.
    if (strip.triangles.empty()) {
        for (int v = 0; v < 2 * kRibbonQuads; v += 2) {
            strip.AddTriangle(v, v + 3, v + 2);
            strip.AddTriangle(v, v + 1, v + 3);
        }
    }
    strip.Apply();

    // A ribbon closed along its whole length has no area to emit from. An effect without a
    // particle system on its own object is switched as a whole instead.
    const bool emits = widths >= kLeastRibbonWidth;
    if (ribbon.ps) {
        ribbon.ps->emission.enabled = ribbon.ps->shape.enabled = emits;
    } else if (ribbon.emitterObject) {
        ribbon.emitterObject->SetActive(emits);
    }
}

void WaveGenerator::UpdateFoamTube(const WaveAnimation::WaveEmmiter& emitter) {
    GeneratedEmitter& entry = (*foamEmitters)[emitter.name];
    const bool isNew = !entry.root;
    if (isNew) {
        entry.root = &Instantiate(*emitter.foamCylinderPrefab, &Object());
        entry.root->name = "FoamCylinder_" + emitter.name;
    }
    auto* tube = entry.root->GetComponent<FoamCylinder>();
    if (!tube) return;
    tube->referenceSpace = FoamCylinder::Space::AbsolutePoint;
    tube->points.resize(kTubePoints);
    EmitterSweep sweep;
    for (int i = 0; i < kTubePoints; ++i) {
        const float fraction = static_cast<float>(i) / kTubePoints;
        const float z = Length() * (fraction - 0.5f);
        // A new tube is first laid over the shape's whole life, from 0 upward; later calls follow
        // the clock, where time falls as z rises.
        const float seconds = (isNew ? fraction : GetCurveT(Object().Position().z + z)) * waveFinal_->totalTime;
        const float intensity = emitter.intensity.Evaluate(seconds, sweep.intensity);
        const Vector3 point = EmitterPoint(emitter, seconds, z, pointSize, sweep);
        tube->points[i] = {{}, point, {intensity, intensity, intensity, intensity}};
    }
    // One worker, made on first use, serves all the tubes of this wave.
    if (!tubeBuilder_) tubeBuilder_ = std::make_shared<Worker>();
    tube->GenerateGeometryOn(*tubeBuilder_);
}

}  // namespace driftline
