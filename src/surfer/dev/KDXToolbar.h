#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class SurfControllerNew;
class TextLabel;

/// A bar of buttons for tuning the controls while riding.
class KDXToolbar : public Component {
public:
    Ref<SurfControllerNew> sc;
    Ref<TextLabel> swivelSpeed, cutbackSpeed, moveDeltaX, waveTSpeed;

    void ChangeSwivelSpeed(float value);
    void ChangeCutbackSpeed(float value);
    void AddTime();
    /// Adds to the surfer's wave time; 0 puts him in a lane near the crest instead.
    void MoveInWave(float value);
    void ToggleBar();

    void OnFrame() override;

    REFLECT(KDXToolbar, sc, swivelSpeed, cutbackSpeed, moveDeltaX, waveTSpeed)
};

}  // namespace driftline
