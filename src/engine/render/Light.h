#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// The sun, shining along its object's forward axis. A camera is lit by the first enabled one on a layer that it sees,
/// or else by the first of all.
class Light : public Component {
public:
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;

    REFLECT(Light, color, intensity)
};

}  // namespace driftline
