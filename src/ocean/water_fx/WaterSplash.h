#pragma once

#include "engine/math/KeyframeCurve.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// Spreads and fades its object over `totalTime`, which both curves span from 0 to 1.
class WaterSplash : public Component {
public:
    KeyframeCurve scaleCurve;
    KeyframeCurve alphaCurve;
    float totalTime = 2;
    bool destroyOnEnd = false;

    AssetRef<Material> material;  ///< Its renderer's own copy.
    float startTime = 0;

    void OnStart() override;
    void OnFrame() override;

    REFLECT(WaterSplash, scaleCurve, alphaCurve, totalTime, destroyOnEnd)
};

}  // namespace driftline
