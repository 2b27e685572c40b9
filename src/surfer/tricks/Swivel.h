#pragma once

#include "surfer/tricks/SurfTrick.h"

namespace driftline {

/// Scripted turns up and down the face.
class Swivel : public SurfTrick {
public:
    int nSwivels = 5;  ///< Pairs of turns; 0 goes on until it is stopped.
    float swivelAngle = 45;
    float minimumDistance = 0;  ///< The lane to go to first, if any.

    bool ShouldContinueToRun(const Surfer&) const override { return true; }
    Sequence RunTrick(Surfer& surfer) override;
    void UpdateTrick(Surfer& surfer) override { StopBelowCrest(surfer, "Stop going up!"); }
    void WrapupTrick(Surfer& surfer) override;

    REFLECT_DERIVED(Swivel, SurfTrick, nSwivels, swivelAngle, minimumDistance)
};

}  // namespace driftline
