#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Surfer;
class WaveGenerator;

/// Keeps an object that a step placed beside the surfer, or on the crest of the wave beside him.
class TutorialPositionLock : public Component {
public:
    enum class Location { RelativeToPlayer, Crest };
    REFLECT_NESTED_ENUM(Location, RelativeToPlayer, Crest)

    Location location = Location::RelativeToPlayer;
    Vector3 offset{0};
    bool relativeOffset = false;  ///< The offset turns with the surfer's heading.
    Quaternion rotation{1, 0, 0, 0};
    Ref<Surfer> surfer;
    Ref<WaveGenerator> water;

    REFLECT(TutorialPositionLock, location, offset, relativeOffset, rotation)

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace driftline
