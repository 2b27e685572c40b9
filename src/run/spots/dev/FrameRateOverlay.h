#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class TextLabel;

/// Writes the frame rate and the graphics device into a label on its own object, for a look at a build's speed.
class FrameRateOverlay : public Component {
public:
    Ref<TextLabel> text;  ///< Its own object's label.

    void OnStart() override;
    void OnFrame() override;

    REFLECT(FrameRateOverlay)

private:
    float smoothedFrameTime_ = 0;
};

}  // namespace driftline
