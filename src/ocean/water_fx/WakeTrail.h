#pragma once

#include <limits>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "ocean/water_fx/WakeBase.h"

namespace driftline {

class WaveGenerator;
class WaveRider;

/// The wake on the open face: a four-sided ribbon through the places where the board has been. Its vertices are world
/// positions, so its object belongs at the origin. Each Vector2 setting runs from a point's birth to its end.
class WakeTrail : public WakeBase {
public:
    struct WakePoint {
        float time = 0;  ///< Age in seconds.
        Vector3 position{0};
        Vector3 forwardVector{0};
        Vector3 rightVector{0};
        Vector3 upVector{0};
        float scaleX = 1;
        float leftUnderwater = 0;  ///< The lower edge's depth, as a fraction of the height.
        float rightUnderwater = 0;
        float rightOffsetY = 0;
        float leftOffsetY = 0;
        Vector3 waveVelocity{0};
        float waveT = 0;
    };

    AssetRef<Material> material;
    bool physicsUpdate = false;
    bool accountForT = false;  ///< Points keep their place in wave time rather than in z.
    float waveTSpeed = 0;
    bool useRealDepth = false;  ///< The lower edges hang from the measured water.
    float duration = 5;
    Vector2 scaleX{1.5f, 5};  ///< Half the width.
    Vector2 scaleY{5, 5};
    Vector2 alphaFactor{0.4f, 0};
    float uvScale = 1;
    Vector3 waterVelocity{0};
    bool modulateWaterVelocityWithDirectionZ = false;
    float modulationSpeedZ = 0;
    float undewaterFactor = 0.01f;
    float underwaterDepth = 0.25f;
    float surferVelocityScale = 0;
    float minDistance = 0.5f;
    float minTime = 0.25f;
    Vector3 additionalVelocity{0};
    Ref<WaveGenerator> wave;
    Ref<WaveRider> surfer;

    AssetRef<Mesh> mesh;
    std::vector<WakePoint> wakePoints;  ///< Oldest first; the newest rides with the board.

    void Spawn(Vector3 pos, Quaternion ori, float widening) override;
    void Clear() override { wakePoints.clear(); }
    void UpdateMesh();

    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;

    REFLECT(WakeTrail, material, physicsUpdate, accountForT, waveTSpeed, useRealDepth, duration, scaleX, scaleY,
            alphaFactor, uvScale, waterVelocity, modulateWaterVelocityWithDirectionZ, modulationSpeedZ, undewaterFactor,
            underwaterDepth, surferVelocityScale, minDistance, minTime, additionalVelocity, wave, surfer)

private:
    bool FollowsWave() const;
    bool NeedsNewPoint(Vector3 pos) const;
    void HangEdge(Vector3 edge, float& underwater, float& offsetY) const;
    Vector3 Drift() const;
    void Age(float elapsed);
    void AddRing(const WakePoint& point, float widening);

    float timeOfLastWakeTrail_ = std::numeric_limits<float>::lowest();
};

}  // namespace driftline
