#pragma once

#include <optional>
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

    /// What its sample depends on while it plays a single state: the same stillness, the same sample.
    struct Stillness {
        const AnimatorState* state = nullptr;
        float phase = 0;
        float weight = 0;
        bool operator==(const Stillness&) const = default;
    };
    /// None while it fades from one state to another.
    std::optional<Stillness> Still() const;
    /// Whether it plays one state for good unless a parameter changes: a state that gives the same pose from now on,
    /// with no event to call, no transition due and none that waits for a moment of it.
    bool IsSettled(Parameters parameters) const;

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
        /// Where in its motion it samples, from 0 to 1.
        float Phase() const;
        AnimatorStateInfo Info(Parameters parameters) const;
    };

    const AnimatorTransition* FindDueTransition(Parameters parameters) const;
    void DropFadedOut();

    const AnimatorLayer* layer_;
    std::vector<Playback> playing_;  ///< Oldest first. An interrupted fade plays on underneath, so nothing pops.
};

}  // namespace driftline
