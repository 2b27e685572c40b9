#pragma once

#include "engine/core/Service.h"

namespace driftline {

/// Once a scene has run for a second, lets go of the graphics processor's copies of whatever it has not drawn, where
/// they can be made again: what the last scene alone drew (after a ride, the rival's look and the see-through
/// variants of its shaders, the run's pictures), and what both keep but this one does not show. Whatever is drawn
/// again is uploaded or compiled again, as it was the first time.
class GpuResidency : public EngineService {
public:
    static constexpr double kSettleSeconds = 1;

    void OnPhase(FramePhase phase) override;

private:
    double settledScene_ = -1;  ///< The load time of the last scene let settle.
};

}  // namespace driftline
