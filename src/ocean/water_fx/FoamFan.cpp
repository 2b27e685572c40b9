/*
 * Throws particles at intervals while the spray is on and draws each as a strand along its flight,
 * stitched to its neighbours into a sheet. Each step measures the velocity, retires what is too
 * old and then throws, so a throw uses the newest velocity and a group that survived the culling.
 * The frame then rebuilds the meshes of all live groups, including those of earlier spells whose
 * particles are still flying. Groups that run empty are hidden and kept for the next spell.
 */
#include "ocean/water_fx/FoamFan.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/EffectRandom.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(FoamFan)

float FoamFan::FoamParticle::Age(float now) const {
    return now - startTime;
}

Vector3 FoamFan::FoamParticle::Compute(float t, float now, Vector3 half_a2, float timeRange,
                                       float spreadOverTime) const {
    const float age = Age(now);
    // At age 1 with a timeRange of 0.25 and no spread, the tail has flown for 0.75 s, the middle
    // for 0.875 s and the head for 1 s. A spread of 0.5 puts the tail at 0.25 s, so the strand
    // grows with age. The clamp holds the tail of a new strand at the starting point until the
    // particle is older than the strand is long.
    const float flight = std::max(0.0f, age - (1 - t) * (age * spreadOverTime + timeRange));
    return startPos + velocity * flight + half_a2 * flight * flight;
}

void FoamFan::SetEnableSpray(bool enable) {
    if (enable == _enableSpray) return;
    _enableSpray = enable;
    // The average covers one spell. The old position goes too, or the way covered while the spray
    // was off would count as the movement of a single step.
    velocitySampleCount_ = 0;
    currentVelocity_.reset();
    oldPos_.reset();
}

void FoamFan::SetVelocity(Vector3 velocity) {
    if (!computeVelocity) currentVelocity_ = velocity;
}

void FoamFan::OnCreate() {
    if (material) material = material->Copy();
}

void FoamFan::OnStep() {
    if (_enableSpray) EstimateVelocity();
    CullGroups();
    RunEmission();
    steppedAt_ = Time::Now();
}

// Two steps may run in a frame, and the strands are drawn once: the mesh is made as the last step left them.
void FoamFan::OnFrame() {
    RefreshMeshes();
}

void FoamFan::EstimateVelocity() {
    const Vector3 position = Object().Position();
    if (oldPos_ && computeVelocity) {
        const Vector3 sample = (position - *oldPos_) / Time::Delta();
        // A running mean: samples of 4 and then 6 give 4 and then (4 * 1 + 6) / 2 = 5. The first
        // step of a spell has no old position and so yields no sample.
        const Vector3 sum = currentVelocity_.value_or(Vector3(0)) * velocitySampleCount_ + sample;
        currentVelocity_ = sum / ++velocitySampleCount_;
    }
    oldPos_ = position;
}

void FoamFan::CullGroups() {
    const auto isOver = [](const FoamGroup& group) { return group.foamParticles.empty() || !group.targetMesh; };
    for (FoamGroup& group : foamGroups) {
        std::erase_if(group.foamParticles,
                      [&](const FoamParticle& each) { return each.Age(Time::Now()) > particleKillTime; });
        if (!group.foamParticles.empty() || !group.targetMesh) continue;
        group.targetMesh->Object().SetActive(false);
        // Stores a copy with no particles that shares the mesh and its object, ready to be filled
        // again.
        unusedFoamGroup.push_back(group);
    }
    // Must come before the erasure, after which back() would be a different group or none at all.
    if (hasCurrentGroup_ && isOver(foamGroups.back())) hasCurrentGroup_ = false;
    std::erase_if(foamGroups, isOver);
    std::erase_if(unusedFoamGroup, [](const FoamGroup& group) { return !group.targetMesh; });
}

void FoamFan::RunEmission() {
    if (!_enableSpray) {
        hasCurrentGroup_ = false;
        elapsedTime_ = minTime;  // So that the next spell throws at once.
        return;
    }
    // The clock stands still during this wait, so the first throw comes in the step that knows the
    // velocity, if it was due.
    if (inheritVelocity && !currentVelocity_) return;
    if (!hasCurrentGroup_) NewFoamGroup();
    if (elapsedTime_ >= minTime || minTime == 0) {
        foamGroups.back().foamParticles.push_back(Throw());
        // Keeps the remainder, so the average interval stays right when steps do not divide it:
        // with a minTime of 0.5, a throw at 0.6 leaves 0.1 towards the next. At most one particle
        // is thrown per step.
        elapsedTime_ -= minTime;
    }
    elapsedTime_ += Time::Delta();
}

FoamFan::FoamParticle FoamFan::Throw() const {
    Quaternion rotation = ignoreLocalRotation ? Quaternion() : Object().Rotation();
    if (removeRoll) rotation = FromEuler(ToEuler(rotation) * Vector3(1, 1, 0));
    // A strength of 10 with a variance of 2 and a modifier of 0.5 gives speeds from 4 to 6.
    const float speed = strengthModifier * (strength + EffectRandom::Range(-strengthVariance, strengthVariance));
    Vector3 velocity = rotation * direction * kForward * speed;
    // RunEmission calls this only once the velocity is known.
    if (inheritVelocity) velocity += *currentVelocity_;
    return {Object().Position() + Object().Rotation() * positionOffset, velocity, Time::Now()};
}

void FoamFan::NewFoamGroup() {
    hasCurrentGroup_ = true;
    if (!unusedFoamGroup.empty()) {
        foamGroups.push_back(unusedFoamGroup.front());
        unusedFoamGroup.erase(unusedFoamGroup.begin());
        foamGroups.back().targetMesh->Object().SetActive(true);
        return;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "FoamFan";
    mesh->dynamic = true;
    SceneObject* target =
        &SceneObject::Create(fmt::format("{}{}Mesh{}", Object().name, emitterName, Time::Now()), &Object());
    target->AddComponent<MeshRenderer>().SetMaterial(material);
    target->AddComponent<MeshFilter>().mesh = mesh;
    foamGroups.push_back({{}, mesh, target->AddComponent<FoamTarget>()});
}

void FoamFan::RefreshMeshes() {
    for (const FoamGroup& group : foamGroups) RefreshMesh(group);
}

/// The third texture coordinate, the place along the strand, travels in uv1.
void FoamFan::RefreshMesh(const FoamGroup& group) const {
    Mesh& mesh = *group.mesh;
    // Set aside because Clear empties them; JoinStrands reuses what still fits.
    std::vector<Mesh::Index> triangles = std::move(mesh.triangles);
    mesh.Clear();
    // Stitching takes two strands, and the division by subDivisions - 1 below takes two points per
    // strand.
    if (group.foamParticles.size() < 2 || subDivisions < 2) return;
    const Vector3 halfGravity(0, 0.5f * gravity, 0);
    const float now = steppedAt_;
    for (const FoamParticle& particle : group.foamParticles) {
        const float age = particle.Age(now);
        for (int i = 0; i < subDivisions; ++i) {
            const float along = static_cast<float>(i) / (subDivisions - 1);
            const float life = Clamp01((age - along * age * timeRange) / particleDuration);
            mesh.vertices.push_back(particle.Compute(along, now, halfGravity, timeRange, spreadOverTime));
            mesh.colors.push_back({1, 1, 1, alphaCurve.Evaluate(life)});
            // Across the sheet the coordinate is the time of the throw, so a strand keeps its own
            // when older ones are dropped. Along the strand it moves on with game time, which
            // makes the texture scroll.
            mesh.uv0.push_back(Vector2(particle.startTime, along + now) * uvMultiplier);
            mesh.uv1.emplace_back(along, 0);
        }
    }
    mesh.triangles = std::move(triangles);
    JoinStrands(mesh);
    mesh.Apply();
}

// Each strand is joined to the next in order, so the triangles of fewer strands begin those of more: of the last
// ones made only the difference is dropped or added. Their first triangle tells the strand length they were made for.
void FoamFan::JoinStrands(Mesh& mesh) const {
    const int perStrand = (subDivisions - 1) * 6;
    const int strands = static_cast<int>(mesh.vertices.size()) / subDivisions;
    const std::size_t wanted = static_cast<std::size_t>(std::max(strands - 1, 0)) * perStrand;
    const bool fits = mesh.triangles.size() >= 3 && std::cmp_equal(mesh.triangles[2], subDivisions + 1);
    mesh.triangles.resize(fits ? std::min(mesh.triangles.size(), wanted) : 0);
    // With 4 points per strand a joined pair takes 18 indices. Growing from 3 strands to 5 keeps
    // 36 of the 72 wanted, so 2 pairs are done and the loop resumes at vertex 8. Shrinking to 2
    // strands trims the list to 18 and adds nothing.
    const int joined = static_cast<int>(mesh.triangles.size()) / perStrand;
    for (int strand = joined * subDivisions; strand + subDivisions < std::ssize(mesh.vertices); strand += subDivisions) {
        for (int here = strand; here < strand + subDivisions - 1; ++here) {
            mesh.AddTriangle(here, here + 1, here + subDivisions + 1);
            mesh.AddTriangle(here, here + subDivisions + 1, here + subDivisions);
        }
    }
}

}  // namespace driftline
