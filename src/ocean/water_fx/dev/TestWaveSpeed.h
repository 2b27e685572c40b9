#pragma once

#include "engine/animation/Animator.h"

namespace driftline {

/// Eases its object's animation between full speed and slow motion.
class TestWaveSpeed : public Component {
public:
    Ref<Animator> anim;
    float slowDownRate = 0.1f;   ///< The slow playback speed.
    float slowDownSpeed = 0.2f;  ///< How fast the speed changes, per second.
    bool isSlowed = false;
    SequenceHandle slowRoutine;

    /// Reverses a change that is under way.
    void ToggleSlowDown();

    void OnCreate() override { anim = GetComponent<Animator>(); }
    void OnFrame() override;

    REFLECT(TestWaveSpeed, slowDownRate, slowDownSpeed, isSlowed)

private:
    Sequence ToggleSlowDownCR();
};

}  // namespace driftline
