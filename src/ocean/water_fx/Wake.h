#pragma once

#include <limits>
#include <vector>

#include "engine/render/DecalProjector.h"
#include "engine/scene/Template.h"
#include "ocean/water_fx/WakeBase.h"

namespace driftline {

/// The wake in the tube: a chain of decals, each fading, growing and drifting until it is used again.
class Wake : public WakeBase {
public:
    struct WakeElementItem {
        Ref<SceneObject> elem;
        AssetRef<Material> material;  ///< The element's own copy, tinted when it has no projector.
        Ref<DecalProjector> projector;
        float timer = 0;  ///< Beyond `duration` the element is idle.
    };

    AssetRef<Template> wakeElementPrefab;
    bool updateInPhysics = false;
    float spawnDistance = 5;
    float spawnTime = 4;
    float duration = 5;
    Vector3 startScale{1};
    Vector3 endScale{1};
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    bool verticalFade = false;  ///< An element fades as it tips over.
    bool localSpace = false;    ///< Elements drift along their own axes, not level and backward.
    float zSpeed = 0;
    float xSpeed = 0;

    std::vector<WakeElementItem> wake;

    void Spawn(Vector3 pos, Quaternion ori, float scaleX) override;
    /// Turns the element toward the direction of travel.
    void Spawn(Vector3 pos);
    void Clear() override;
    WakeElementItem& NewWakeElement();

    void OnStep() override;
    void OnFrame() override;

    REFLECT(Wake, wakeElementPrefab, updateInPhysics, spawnDistance, spawnTime, duration, startScale, endScale,
            startColor, endColor, verticalFade, localSpace, zSpeed, xSpeed)

private:
    static constexpr float kNowhere = std::numeric_limits<float>::max();

    /// None while the last one is both near and recent.
    WakeElementItem* Place(Vector3 pos);
    void Advance(float elapsed);
    void UpdateLook(WakeElementItem& item, float elapsed) const;

    Vector3 lastPos_{kNowhere};
    float lastTime_ = 0;
};

}  // namespace driftline
