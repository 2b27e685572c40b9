#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class Surfer;

/// Carries a rider that has only the first controller: along its heading at its surfer's `velocity.z`, and back to
/// where it began once it is `range` away, so that it stays on the stretch of wave that the scene shows.
class LegacyRideDrift : public Component {
public:
    float startSpeed = 3;  ///< Given to the surfer's `velocity.z`, which the controller then scales.
    float range = 40;

    void OnStart() override;
    void OnStep() override;

    REFLECT(LegacyRideDrift, startSpeed, range)

private:
    Ref<Surfer> surfer_;
    Vector3 start_{0};
};

}  // namespace driftline
