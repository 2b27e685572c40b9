#pragma once

#include "engine/canvas/TextLabel.h"
#include "engine/scene/Sequence.h"

namespace driftline {

/// Pulses two colours across the diagonals of each character of the label on its object.
class AnimatedGradientLabel : public Component {
public:
    Ref<TextLabel> text;
    float speed = 1;  ///< Radians of phase per second.
    Color color1{1, 1, 1, 1};
    Color color2{1, 1, 1, 1};
    bool animate = false;
    SequenceHandle animRoutine;

    REFLECT(AnimatedGradientLabel, speed, color1, color2)

    /// Does nothing while a pulse runs, even one that has been told to stop.
    void Animate();
    void StopAnimation() { animate = false; }
    void AnimateDebug() { Animate(); }

protected:
    void OnCreate() override { text = GetComponent<TextLabel>(); }
    void OnDisable() override;

private:
    Sequence PulseCR();
};

}  // namespace driftline
