#pragma once

#include "engine/core/Service.h"

namespace driftline {

/// Once a scene has run for a second, lets go of the graphics processor's copies of the textures, meshes and shaders
/// that it has not drawn, where they can be made again: what the last scene alone drew (after a ride, the rival's look
/// and the run's pictures), and what both keep but this one does not show. Whatever is drawn again is uploaded or
/// compiled again, as it was the first time.
class GpuResidency : public EngineService {
public:
    static constexpr double kSettleSeconds = 1;

    void OnPhase(FramePhase phase) override;
    /// How many times it has let go since the game started.
    int Releases() const { return releases_; }

private:
    double settledScene_ = -1;  ///< The load time of the last scene let settle.
    int releases_ = 0;
};

}  // namespace driftline
