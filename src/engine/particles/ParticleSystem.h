#pragma once

#include "engine/math/Gradient.h"
#include "engine/math/KeyframeCurve.h"
#include "engine/particles/EmissionShape.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace driftline {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size;
    float rotation;  ///< Degrees.
    float spin;      ///< Degrees per second.
    float age;
    float lifetime;
    float seed;  ///< From 0 to 1, for whatever should differ between particles.
};

/// Throws, moves and draws small pictures that face the camera.
/// Every Vector2 setting is a range, from which each particle draws its value.
class ParticleSystem : public Renderer {
public:
    struct Emission {
        bool enabled = true;
        float rateOverTime = 10;  ///< Particles per second.
        int burst = 0;            ///< Particles thrown at once at the start of each cycle.

        REFLECT(Emission, enabled, rateOverTime, burst)
    };

    /// A factor on the start size: the curve over a particle's life, times a value between the two constants.
    struct SizeOverLifetime {
        bool enabled = false;
        KeyframeCurve curve;  ///< Empty: 1.
        float constantMin = 1;
        float constantMax = 1;

        REFLECT(SizeOverLifetime, enabled, curve, constantMin, constantMax)
    };

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;         ///< Of a cycle, in seconds.
    bool destroyOnEnd = false;  ///< Destroys the object once it has played and the last particle is gone.
    bool worldSpace = true;     ///< False: particles move and scale with the object.
    bool unscaledTime = false;
    int maxParticles = 500;

    Emission emission;
    EmissionShape shape;
    Vector2 startLifetime{1};
    float startLifetimeMultiplier = 1;
    Vector2 startSpeed{0};        ///< Along the shape's direction.
    Vector3 startVelocity{0};     ///< Added, in the object's axes.
    Vector3 velocityVariance{0};  ///< Added at random, either way.
    float inheritVelocity = 0;    ///< The share of the object's own velocity that is added.
    Vector2 startSize{1};
    Vector2 startRotation{0};
    Vector2 spin{0};
    Color startColor{1, 1, 1, 1};

    Vector3 acceleration{0};  ///< Gravity and wind.
    float drag = 0;           ///< The share of its velocity that a particle loses per second.
    SizeOverLifetime sizeOverLifetime;
    Gradient colorOverLifetime;

    float stretch = 0;  ///< Draws each particle as a streak this many seconds of its flight long.
    int tiles = 1;      ///< The texture is a square sheet with this many pictures a side; each particle takes one.

    /// Both also reach the systems on the objects below this one. Stop lets the living particles finish.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    void Emit(int count);
    /// Emits one particle at a point in the object's space, whatever the shape.
    void EmitAt(Vector3 localPosition);
    const std::vector<Particle>& Particles() const { return particles_; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    void Collect(const Camera& camera, DrawList& items) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    REFLECT_DERIVED(ParticleSystem, Renderer, playOnEnable, loop, duration, destroyOnEnd, worldSpace, unscaledTime,
                    maxParticles, emission, shape, startLifetime, startLifetimeMultiplier, startSpeed, startVelocity,
                    velocityVariance, inheritVelocity, startSize, startRotation, spin, startColor, acceleration, drag,
                    sizeOverLifetime, colorOverLifetime, stretch, tiles)

private:
    void Restart();
    void RunEmission(float seconds);
    void EmitFromShape(int count, float overSeconds);
    /// `rotation` is the object's, which every birth of a frame shares.
    void Spawn(const EmissionShape::Birth& birth, float age, Quaternion rotation);
    /// Inline, so that the loop over every particle works out the step's factors once.
    void Advance(Particle& particle, float seconds) const {
        particle.velocity = (particle.velocity + acceleration * seconds) / (1 + drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    void AddQuad(const Particle& particle, const Matrix4& toWorld, const Matrix4& view);

    std::vector<Particle> particles_;
    Mesh mesh_;
    Vector3 lastPosition_{0};
    Vector3 ownVelocity_{0};
    float cycleTime_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that the rate has earned so far.
    bool playing_ = false;
    bool burstDue_ = false;
    bool hasPlayed_ = false;
};

}  // namespace driftline
