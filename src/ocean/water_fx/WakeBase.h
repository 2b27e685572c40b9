#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// The track that a board leaves on the water.
class WakeBase : public Component {
public:
    /// Lays or advances the wake at a pose of the board; `scaleX` widens it.
    virtual void Spawn(Vector3 /*pos*/, Quaternion /*ori*/, float /*scaleX*/) {}
    /// Removes all of it at once.
    virtual void Clear() {}
};

}  // namespace driftline
