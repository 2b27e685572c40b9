#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// A scene's ambient light and haze.
class RenderSettings : public Component {
public:
    Color ambientColor{0.50f, 0.58f, 0.68f, 1};
    Color fogColor{0.78f, 0.88f, 0.94f, 1};
    float fogDensity = 0;  ///< Per unit: at a distance of its reciprocal, haze hides 63 % of a surface.

    /// The scene's own, added with the defaults when it has none.
    static RenderSettings& Current();

    REFLECT(RenderSettings, ambientColor, fogColor, fogDensity)
};

}  // namespace driftline
