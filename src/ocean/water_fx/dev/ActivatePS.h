#pragma once

#include "engine/canvas/TextLabel.h"
#include "engine/particles/ParticleSystem.h"

namespace driftline {

/// Starts particle systems that emit from their own Quad, and shows the frame rate.
class ActivatePS : public Component {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;
    Ref<TextLabel> fps;

    void OnStart() override;
    void OnFrame() override;

    REFLECT(ActivatePS, particleSystems, fps)
};

}  // namespace driftline
