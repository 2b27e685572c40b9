/*
 * Plays the trick's controller on the surfer and waits, frame by frame, until he reports its
 * animation over, refusing interruption until then.
 */
#include "surfer/tricks/AnimatorBasedTrick.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/RegisterAsset.h"
#include "surfer/body/Surfer.h"

namespace driftline {

REGISTER_ASSET(AnimatorBasedTrick)

Sequence AnimatorBasedTrick::RunTrick(Surfer& surfer) {
    canInterrupt = false;
    surfer.SetupTrickAnimator(animationController);
    while (surfer.IsPlayingTrickAnimation()) co_await Wait::Frame();
    canInterrupt = true;
}

}  // namespace driftline
