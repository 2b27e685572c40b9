#pragma once

#include "engine/core/OrderedMap.h"
#include "surfer/tricks/SurfTrick.h"

namespace driftline {

/// Every jump of the game: up the face, off the lip, through the air and back down. The board turns by itself from
/// the heading of the attack to its mirror image; spins and grabs are the player's.
class Aerial : public SurfTrick {
public:
    struct AerialParams {
        float attackAngle = 0;    ///< From along the wave toward the crest.
        float rotationSpeed = 0;  ///< Degrees per second for each unit of spin input.
        float scaleZ = 0;         ///< Turns the speed along the wave into wave time.

        REFLECT(AerialParams, attackAngle, rotationSpeed, scaleZ)
    };

    float startDistanceFromCrest = 0;  ///< The lane of the run-up and of the way out; 0 for neither.
    bool dontForceDownturn = false;    ///< Skips the run-up when already heading for the lip.
    float dontForceDownturnTolerance = 30;
    float crestLaunchOffset = 0;    ///< In units of the wave's x scale, as is `landDistance`.
    float preparationTime = 0.16f;  ///< The crouch starts this long before the crest.

    float gravity = 9.8f;
    float initialVelocity = 10;
    Vector2 initialVelocityScale{1};  ///< Along the wave, and up.
    bool initialVelocityUseRealSpeedY = false;
    Vector2 initialVelocityLimitY{0, 20};
    float landDistance = 5;

    // Heights above the water on the way down.
    float heightLandCamera = 2;
    float heightAnimatorCancel = 3;
    float heightToLand = 0.5f;

    AerialParams defaultAerialParams;
    OrderedMap<AerialType, AerialParams> aerialParamsOverrides;

    Vector3 aerialVelocity{0};  ///< Of the flight under way.

    void UpdateScoreType(const Surfer& surfer);
    static float ComputeTimeToCrest(const Surfer& surfer);
    /// The largest float when the jump is too low to reach the landing height.
    float ComputeAerialTime(const Surfer& surfer, Vector3 acceleration, Vector3 velocity, Vector3 position) const;

    bool CanFinish() const override { return false; }
    bool ShouldContinueToRun(const Surfer& surfer) const override;
    bool RunOnPhysics() const override { return true; }
    Sequence RunTrick(Surfer& surfer) override;
    void WrapupTrick(Surfer& surfer) override;

    REFLECT_DERIVED(Aerial, SurfTrick, startDistanceFromCrest, dontForceDownturn, dontForceDownturnTolerance,
                    crestLaunchOffset, preparationTime, gravity, initialVelocity, initialVelocityScale,
                    initialVelocityUseRealSpeedY, initialVelocityLimitY, landDistance, heightLandCamera,
                    heightAnimatorCancel, heightToLand, defaultAerialParams, aerialParamsOverrides)

private:
    struct Flight {
        AerialParams params;
        AerialType type;
        float actualLandDistance = 0;
        float aerialTime = 0;
        float aerialLandTime = 0;
        Vector3 rotationAxis{0};
        float incRotation = 0;  ///< Degrees per second.
    };

    bool NeedsRunUp(const Surfer& surfer, Vector3 attackVector) const;
    bool IsShortOfLip(const Surfer& surfer, float seconds) const;
    Flight Launch(Surfer& surfer, AerialParams params, float climbSpeed);
    /// False once the surfer is down.
    bool Fly(Surfer& surfer, Flight& flight);
    void Turn(Surfer& surfer, const Flight& flight) const;
    void Land(Surfer& surfer, const Flight& flight);
};

}  // namespace driftline
