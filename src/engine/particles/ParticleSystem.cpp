/*
 * Each late frame measures the object's velocity, advances the living particles, removes the
 * expired and then emits new ones. Timed and burst emission go through EmitFromShape to Spawn,
 * which EmitAt calls directly. Births arrive in world space, and Spawn converts them when the
 * system keeps its particles in the object's space.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/particles/EffectRandom.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr int kMostParticles = Mesh::kMaxVertices / 4;
constexpr float kTeleportSpeed = 100;  // An object that moved faster was put somewhere else: nothing inherits that.

float Pick(Vector2 range) {
    return EffectRandom::Range(range.x, range.y);
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem, Play, Stop)

void ParticleSystem::OnEnable() {
    // Without this, the first frame would count any move made while disabled as velocity.
    lastPosition_ = Object().Position();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    particles_.clear();
    playing_ = false;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    // Ends emission only; living particles play out their lifetimes.
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->playing_ = false;
}

void ParticleSystem::Emit(int count) {
    EmitFromShape(count, 0);
}

void ParticleSystem::EmitAt(Vector3 localPosition) {
    Spawn({Object().TransformPoint(localPosition), Object().Forward()}, 0, Object().Rotation());
}

void ParticleSystem::OnLateFrame() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Also guards the division below. The last position stays as it was, so a move made during a
    // pause counts in the next frame that runs.
    if (seconds <= 0) return;
    const Vector3 position = Object().Position();
    ownVelocity_ = (position - std::exchange(lastPosition_, position)) / seconds;
    if (glm::length(ownVelocity_) > kTeleportSpeed) ownVelocity_ = Vector3(0);

    for (Particle& particle : particles_) Advance(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Comes after the advance, since Spawn already brings newborns up to the present.
    if (playing_) RunEmission(seconds);
    // hasPlayed_ keeps a system that has yet to start from destroying its object at once.
    if (destroyOnEnd && hasPlayed_ && !playing_ && particles_.empty()) Destroy(Object());
}

void ParticleSystem::Restart() {
    // Living particles and the fraction in owed_ are kept.
    playing_ = burstDue_ = hasPlayed_ = true;
    cycleTime_ = 0;
}

void ParticleSystem::RunEmission(float seconds) {
    if (emission.enabled) {
        if (burstDue_) Emit(emission.burst);
        owed_ += emission.rateOverTime * seconds;
        // Whole births only; the rest is carried over. At a rate of 10 and frames of 0.25 s, 2.5
        // are owed: 2 are born, and the next frame has 3 due.
        const int due = static_cast<int>(owed_);
        owed_ -= due;
        EmitFromShape(due, seconds);
    }
    cycleTime_ += seconds;
    // The end of a cycle makes the burst due again, but it fires only if looping keeps the system
    // playing into the next frame.
    burstDue_ = cycleTime_ >= duration;
    if (!burstDue_) return;
    cycleTime_ = 0;
    playing_ = loop;
}

/// Spreads the births over the time just passed, or a fast emitter would leave a row of clumps.
void ParticleSystem::EmitFromShape(int count, float overSeconds) {
    if (count <= 0) return;
    const Quaternion rotation = Object().Rotation();
    for (EmissionShape::Birth& birth : shape.Sample(count, Object())) {
        const float age = Pick({0, overSeconds});
        // The object was further back when this particle was due: at 10 units a second and an age
        // of 0.01, by 0.1. Particles in the object's space move with it and need no shift.
        if (worldSpace) birth.position -= ownVelocity_ * age;
        Spawn(birth, age, rotation);
    }
}

void ParticleSystem::Spawn(const EmissionShape::Birth& birth, float age, Quaternion rotation) {
    // Births over the limit are dropped, not put off.
    if (std::ssize(particles_) >= std::min(maxParticles, kMostParticles)) return;
    const Vector3 variance = velocityVariance * Vector3{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})};
    Particle particle{.position = birth.position,
                      .velocity = birth.direction * Pick(startSpeed) + rotation * (startVelocity + variance),
                      .color = startColor,
                      .size = Pick(startSize),
                      .rotation = Pick(startRotation),
                      .spin = Pick(spin),
                      .age = 0,
                      .lifetime = Pick(startLifetime) * startLifetimeMultiplier,
                      .seed = Pick({0, 1})};
    // It would have expired before now; this drops lifetimes of zero or less as well.
    if (particle.lifetime <= age) return;
    // Weak stretches of a mesh throw smaller, fainter and lower.
    const float vigour = std::sqrt(birth.strength);
    // A strength of 0.25 gives 0.5, halving alpha, size and launch velocity. The inherited
    // velocity is added afterwards, at full measure.
    particle.color.a *= vigour;
    particle.size *= vigour;
    particle.velocity = particle.velocity * vigour + ownVelocity_ * inheritVelocity;
    if (!worldSpace) {
        particle.position = Object().InverseTransformPoint(particle.position);
        // Only the rotation is undone, so the object's scale doesn't alter the speed.
        particle.velocity = glm::conjugate(rotation) * particle.velocity;
    }
    // Plays the particle forward from age 0 to the age it was given.
    Advance(particle, age);
    particles_.push_back(particle);
}

}  // namespace driftline
