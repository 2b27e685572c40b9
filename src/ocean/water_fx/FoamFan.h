#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/KeyframeCurve.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "ocean/water_fx/FoamTarget.h"

namespace driftline {

/// The sheet of spray that flies off a rail in a hard turn. While on it throws particles; each draws a strand along
/// its own flight, and the strands of one spell of spraying are stitched into one mesh.
class FoamFan : public Component {
public:
    struct FoamParticle {
        Vector3 startPos;
        Vector3 velocity;
        float startTime;

        /// Seconds of game time since it was thrown, at game time `now`.
        float Age(float now) const;
        /// The point of the strand at `t`, from 0 at its tail to 1 at the particle, at game time `now`. `half_a2` is
        /// half the acceleration.
        Vector3 Compute(float t, float now, Vector3 half_a2, float timeRange, float spreadOverTime) const;
    };

    struct FoamGroup {
        std::vector<FoamParticle> foamParticles;  ///< Oldest first.
        AssetRef<Mesh> mesh;
        Ref<FoamTarget> targetMesh;
    };

    std::string emitterName;  ///< "Left" or "Right".
    Vector3 positionOffset{0};
    Quaternion direction{1, 0, 0, 0};  ///< Particles fly along its forward axis.
    bool ignoreLocalRotation = false;
    bool removeRoll = false;
    bool inheritVelocity = false;  ///< Adds the board's velocity, and throws nothing until that is known.
    bool computeVelocity = true;   ///< Measures that velocity itself, ignoring SetVelocity.
    float strength = 1;
    float strengthVariance = 0;
    float strengthModifier = 1;
    float gravity = -9.8f;
    float particleDuration = 2;  ///< The seconds that `alphaCurve` spans.
    float particleKillTime = 2;
    int subDivisions = 4;     ///< Vertices per strand.
    float minTime = 0.5f;     ///< Between throws.
    float timeRange = 0.25f;  ///< A new strand's length, in seconds of flight.
    float spreadOverTime = 0;
    AssetRef<Material> material;  ///< Becomes this fan's own copy at creation.
    Vector2 uvMultiplier{1};
    KeyframeCurve alphaCurve;
    bool _enableSpray = true;  ///< As authored; change it through SetEnableSpray.

    std::vector<FoamGroup> foamGroups;
    std::vector<FoamGroup> unusedFoamGroup;  ///< Hidden, for reuse.

    bool EnableSpray() const { return _enableSpray; }
    /// A change forgets the velocity.
    void SetEnableSpray(bool enable);
    void SetVelocity(Vector3 velocity);

    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;

    REFLECT(FoamFan, _enableSpray, emitterName, positionOffset, direction, ignoreLocalRotation, removeRoll,
            inheritVelocity, computeVelocity, strength, strengthVariance, strengthModifier, gravity, particleDuration,
            particleKillTime, subDivisions, minTime, timeRange, spreadOverTime, material, uvMultiplier, alphaCurve)

private:
    void EstimateVelocity();
    void CullGroups();
    void RunEmission();
    FoamParticle Throw() const;
    void NewFoamGroup();
    void RefreshMeshes();
    void RefreshMesh(const FoamGroup& group) const;
    void JoinStrands(Mesh& mesh) const;

    std::optional<Vector3> currentVelocity_;
    std::optional<Vector3> oldPos_;
    float velocitySampleCount_ = 0;
    float elapsedTime_ = 0;
    bool hasCurrentGroup_ = false;  ///< The last of `foamGroups` still receives particles.
    float steppedAt_ = 0;           ///< Game time of the last step, which the strands are drawn at.
};

}  // namespace driftline
