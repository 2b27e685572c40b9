#pragma once

#include "engine/render/DecalProjector.h"

namespace driftline {

/// A lone decal that grows, fades and starts over on a clock of its own.
class WakeElement : public Component {
public:
    float duration = 5;
    float startScale = 10;
    float endScale = 10;
    Ref<DecalProjector> projector;
    float timer = 0;

    void WakeReset() { timer = 0; }

    void OnStart() override;
    void OnFrame() override;

    REFLECT(WakeElement, duration, startScale, endScale)
};

}  // namespace driftline
