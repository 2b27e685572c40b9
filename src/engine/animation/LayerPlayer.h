#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace driftline {

class AnimationPose;

/// Runs one layer's state machine. It knows nothing of the scene: parameters go in, samples and events come out.
class LayerPlayer {
public:
    using Parameters = std::span<const float>;

    float weight;

    /// Starts in the layer's first state. `layer` must outlive the player.
    explicit LayerPlayer(const AnimatorLayer& layer);

    /// Cuts to the state with that short or full name, if there is one.
    void Play(NameHash state, float normalizedTime);
    /// Starts the first transition that is due and returns it.
    const AnimatorTransition* TakeTransition(Parameters parameters);
    /// Appends the events that it passes to `events`.
    void Advance(Parameters parameters, float seconds, std::vector<const AnimationEvent*>& events);
    void Sample(Parameters parameters, AnimationPose& pose) const;

    bool IsInTransition() const { return playing_.size() > 1; }
    AnimatorStateInfo CurrentState(Parameters parameters) const;
    AnimatorStateInfo NextState(Parameters parameters) const;

private:
    struct Playback {
        const AnimatorState* state = nullptr;
        float normalizedTime = 0;
        float fadeDuration = 0;
        float age = 0;  ///< Seconds since it was entered.

        /// Its weight against everything that was playing before it.
        float FadeIn() const;
        AnimatorStateInfo Info(Parameters parameters) const;
    };

    const AnimatorTransition* FindDueTransition(Parameters parameters) const;
    void DropFadedOut();

    const AnimatorLayer* layer_;
    std::vector<Playback> playing_;  ///< Oldest first. An interrupted fade plays on underneath, so nothing pops.
};

}  // namespace driftline
