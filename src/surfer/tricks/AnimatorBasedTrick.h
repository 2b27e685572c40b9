#pragma once

#include "surfer/tricks/SurfTrick.h"

namespace driftline {

class AnimatorController;

/// A trick authored as an animation of the surfer's AnimatorSurferInterface. It lasts until that says it is over.
class AnimatorBasedTrick : public SurfTrick {
public:
    AssetRef<AnimatorController> animationController;

    bool RunOnPhysics() const override { return true; }
    Sequence RunTrick(Surfer& surfer) override;

    REFLECT_DERIVED(AnimatorBasedTrick, SurfTrick, animationController)
};

}  // namespace driftline
