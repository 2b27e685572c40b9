#pragma once

#include "surfer/tricks/SurfTrick.h"

namespace driftline {

/// Holds a line slightly down the face while the avatar pumps for speed.
class Pumping : public SurfTrick {
public:
    static constexpr float kAngle = 10;

    float duration = 1;  ///< 0 goes on until it is stopped.
    float minimumDistance = 3.5f;

    Sequence RunTrick(Surfer& surfer) override;
    void UpdateTrick(Surfer& surfer) override { StopBelowCrest(surfer, "Stop going up - pumping!"); }
    void WrapupTrick(Surfer& surfer) override;

    REFLECT_DERIVED(Pumping, SurfTrick, duration, minimumDistance)
};

}  // namespace driftline
