#pragma once

#include <vector>

#include "engine/math/Gradient.h"
#include "engine/math/KeyframeCurve.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace driftline {

/// Throws a ring of patches of foam outward from its object: once, after a delay, or again and again.
class WaterRipple : public Component {
public:
    struct Element {
        float time;
        float totalTime;
        float speed;
        Ref<SceneObject> obj;
        AssetRef<Material> material;
    };

    Vector2 nElements{8, 12};  ///< Per ring; never as many as y.
    std::vector<AssetRef<Template>> decalPrefab;
    float angleVariance = 0;
    Vector2 elementDuration{0.75f, 1.25f};
    Vector2 rippleSpeed{0.4f, 0.6f};
    bool scaleX = true;
    bool scaleZ = true;
    float sizeScale = 2;
    KeyframeCurve sizeOverTime;
    Gradient colorOverTime;
    bool playOnStart = false;  ///< False: the first ring ignores `startDelay`.
    float startDelay = 0;
    bool deleteOnEnd = false;
    bool loop = false;
    float loopTime = 0;  ///< 0: the next ring starts when the last has died out.

    std::vector<Element> rippleElements;
    float spawnTimer = 0;  ///< Negative: stopped.

    void Spawn();

    void OnStart() override;
    void OnFrame() override;

    REFLECT(WaterRipple, nElements, decalPrefab, angleVariance, elementDuration, rippleSpeed, scaleX, scaleZ, sizeScale,
            sizeOverTime, colorOverTime, playOnStart, startDelay, deleteOnEnd, loop, loopTime)

private:
    void RunTimer();
    void Advance(Element& element) const;

    bool hasSpawned_ = false;
};

}  // namespace driftline
