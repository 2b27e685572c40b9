#pragma once

#include "surfer/tricks/SurfTrick.h"

namespace driftline {

/// A scripted cutback: up toward the crest, round to the curl, and back to the lane that it began in.
/// Its distances are in units of the wave's x scale.
class Cutback : public SurfTrick {
public:
    float attackAngleMagnitude = 0.75f;  ///< The x of the approach heading, for a z of 1.
    float attackAngleHold = 0;
    float cutbackMinDistanceToCrestFactor = 0;
    /// Where the turn starts: at once for 0, at this distance from the crest, or when negative this much nearer.
    float cutbackStartDistanceToCrestFactor = 0;

    Vector3 cutbackAngle{1, 0, 0.25f};
    bool useSecondCutbackAngle = false;
    Vector3 secondCutbackAngle{1, 0, -1};
    float backDirectionTime = 1;
    RotationParams snapRotationParams;
    RotationParams returnRotationParams;

    bool RunOnPhysics() const override { return true; }
    Sequence RunTrick(Surfer& surfer) override;

    REFLECT_DERIVED(Cutback, SurfTrick, attackAngleMagnitude, attackAngleHold, cutbackMinDistanceToCrestFactor,
                    cutbackStartDistanceToCrestFactor, cutbackAngle, useSecondCutbackAngle, secondCutbackAngle,
                    backDirectionTime, snapRotationParams, returnRotationParams)

private:
    float StartDistance(const Surfer& surfer) const;
};

}  // namespace driftline
