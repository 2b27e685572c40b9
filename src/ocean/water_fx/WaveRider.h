#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// What the water effects need to know of whoever rides the wave.
class WaveRider : public Component {
public:
    /// The wave time shown where the rider is.
    virtual float WaveT() const = 0;
    /// How fast the rider moves along the wave, in wave time.
    virtual float SpeedWaveT() const = 0;
    /// The world heading that the rider turns toward.
    virtual Vector3 DesiredForward() const = 0;
};

}  // namespace driftline
