#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/scene/Sequence.h"
#include "surfer/body/SurferTypes.h"
#include "surfer/tricks/Score.h"

namespace driftline {

class Surfer;
struct Drift;

/// A manoeuvre that takes over a surfer's steering. The asset also carries the state of its run, so it runs on one
/// surfer at a time.
class SurfTrick : public Asset {
public:
    // Wave time per second that the surfer drifts while the trick steers.
    float zDisplacementFront = 0.01f;
    float zDisplacementBack = 0.01f;
    bool displacementRelativeToDirection = true;

    bool overrideRotationParams = false;
    RotationParams rotationParams;
    bool overridePitchParams = false;
    AngleParams pitchParams;
    bool overrideRollParams = false;
    AngleParams rollParams;

    float foamFanMultiplier = 1;
    Score scoreType = Score::None;
    float scoreMultiplier = 1;
    float abortTrickMinCrestHeight = 0;  ///< In units of the wave's y scale; 0 allows any wave.

    bool canCountAsScore = false;  ///< Set by the trick, cleared by whoever counts it.
    bool canInterrupt = false;

    /// Whether the end of the heat may cut it short.
    virtual bool CanFinish() const { return canInterrupt; }
    virtual bool CanRun(const Surfer& surfer) const;
    /// Asked every step.
    virtual bool ShouldContinueToRun(const Surfer& surfer) const;
    virtual bool RunOnPhysics() const { return false; }
    /// The surfer owns the sequence, so it never outlives him.
    virtual Sequence RunTrick(Surfer& surfer) = 0;
    virtual void UpdateTrick(Surfer&) {}
    virtual void FixedUpdateTrick(Surfer&) {}
    /// Once, whether it ends or is stopped.
    virtual void WrapupTrick(Surfer&) {}

    REFLECT(SurfTrick, zDisplacementFront, zDisplacementBack, displacementRelativeToDirection, overrideRotationParams,
            rotationParams, overridePitchParams, pitchParams, overrideRollParams, rollParams, foamFanMultiplier,
            scoreType, scoreMultiplier, abortTrickMinCrestHeight)

protected:
    static constexpr float kRoughly = 0.8f;  ///< Cosines of how near a heading counts as reached.
    static constexpr float kExactly = 0.99f;

    Drift TrickDrift() const;
    SequenceHandle PointTo(Surfer& surfer, Vector3 direction, float tolerance = kExactly, float stableTime = 0) const;
    void RunScore(Surfer& surfer, float multiplier) const;
    /// Stops the trick, with a hard turn away, when it is about to carry the surfer over the crest.
    static void StopBelowCrest(Surfer& surfer, const char* complaint);

private:
    bool IsCrestBelow(const Surfer& surfer, float margin) const;
};

}  // namespace driftline
