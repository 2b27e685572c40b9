#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class TextLabel;

/// The banner that pops the heat's number in and out as the heat begins.
class HeatCounter : public Component {
public:
    /// Shows "Heat 1" to "Heat 3"; a banner already showing starts again.
    static void SetHeat(int heat);

    void OnCreate() override;
    void OnDestroy() override;

    REFLECT(HeatCounter)

private:
    // Runs on game time, so a pause freezes it.
    Sequence AnimationCR();

    static inline Ref<HeatCounter> thisCounter_;
    Ref<TextLabel> text_;
    SequenceHandle animationCR_;
};

}  // namespace driftline
