/*
 * Plays one layer as a stack of states, oldest first, in which each newer state fades in over
 * those beneath. TakeTransition pushes a state, Advance moves every clock in the stack and
 * collects events, and Sample shares out the layer's weight from the newest down. DropFadedOut
 * removes what a finished fade hides, so a stack of one means that no transition is running. Still
 * and IsSettled tell the caller when sampling or updating can be skipped.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/animation/AnimationPose.h"

namespace driftline {
namespace {

constexpr std::size_t kMaxPlaying = 6;

/// Whether playing from `from` to `to` passes `mark`, all in normalized time.
bool Passes(float mark, float from, float to, bool loop) {
    // Counts whole passes of the mark: with mark 0.25, going from 0.9 to 1.3 raises the floor from
    // 0 to 1. The first test stops a mark at 1 from firing on entry, when `from` lies just below
    // 0.
    if (loop) return to >= mark && std::floor(to - mark) > std::floor(from - mark);
    // Leaving out `from` and including `to` keeps a mark on the border of two updates from firing
    // twice.
    return from < mark && mark <= to;
}

}  // namespace

float LayerPlayer::Playback::FadeIn() const {
    // Also covers a fade of zero seconds, which would otherwise divide by zero.
    if (age >= fadeDuration) return 1;
    const float t = age / fadeDuration;
    // Eases at both ends: a quarter of the way through, the weight is about 0.16.
    return t * t * (3 - 2 * t);
}

float LayerPlayer::Playback::Phase() const {
    return state->loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
}

AnimatorStateInfo LayerPlayer::Playback::Info(Parameters parameters) const {
    return {state->fullPath.value, state->name, state->tag, normalizedTime,
            state->motion.Length(parameters) / state->speed};
}

LayerPlayer::LayerPlayer(const AnimatorLayer& layer) : weight(layer.weight), layer_(&layer) {
    if (!layer.states.empty()) playing_.push_back({&layer.states.front()});
}

void LayerPlayer::Play(NameHash state, float normalizedTime) {
    for (const AnimatorState& candidate : layer_->states) {
        if (candidate.name != state && candidate.fullPath != state) continue;
        // Replaces the whole stack, so any running fade ends at once. An unknown name leaves
        // everything as it was.
        playing_.assign(1, {&candidate, std::isfinite(normalizedTime) ? normalizedTime : 0});
        return;
    }
}

// Needs a state in the stack. Any-state transitions come before the state's own, and within each
// list the first that is due wins. Exit times are measured on the newest state alone.
const AnimatorTransition* LayerPlayer::FindDueTransition(Parameters parameters) const {
    const Playback& newest = playing_.back();
    for (const AnimatorTransition& transition : layer_->anyStateTransitions) {
        const bool reenters = &layer_->states[transition.target] == newest.state;
        if ((!reenters || transition.mayReenter) && transition.IsDue(parameters, newest.normalizedTime)) {
            return &transition;
        }
    }
    for (const AnimatorTransition& transition : newest.state->transitions) {
        if (transition.IsDue(parameters, newest.normalizedTime)) return &transition;
    }
    return nullptr;
}

const AnimatorTransition* LayerPlayer::TakeTransition(Parameters parameters) {
    const AnimatorTransition* transition = playing_.empty() ? nullptr : FindDueTransition(parameters);
    if (!transition) return nullptr;
    // Bounds the stack when transitions keep interrupting each other. The next oldest then takes
    // over the removed state's share in Sample.
    if (playing_.size() == kMaxPlaying) playing_.erase(playing_.begin());
    playing_.push_back({&layer_->states[transition->target], transition->offset, transition->fade});
    // A transition without a fade hides the older states at once, so they go before the next
    // Advance could collect their events.
    DropFadedOut();
    return transition;
}

void LayerPlayer::Advance(Parameters parameters, float seconds, std::vector<const AnimationEvent*>& events) {
    // Returning here keeps age at 0, so an event at the entry point still waits for the first real
    // step.
    if (seconds <= 0) return;
    for (Playback& playback : playing_) {
        const AnimatorState& state = *playback.state;
        const float length = state.motion.Length(parameters);
        // An event that lies exactly where the state was entered counts as passed.
        const float from = playback.normalizedTime - (playback.age == 0 ? 1e-6f : 0);
        // Half a second at speed 2 in a motion of 4 seconds adds 0.25.
        playback.normalizedTime += seconds * state.speed / length;
        playback.age += seconds;
        for (const AnimationEvent& event : state.events) {
            if (Passes(event.time / length, from, playback.normalizedTime, state.loop)) events.push_back(&event);
        }
    }
    DropFadedOut();
}

void LayerPlayer::DropFadedOut() {
    // Goes from the newest down to index 1, as the oldest has nothing beneath it to hide.
    for (std::size_t i = playing_.size(); i-- > 1;) {
        if (playing_[i].FadeIn() < 1) continue;
        playing_.erase(playing_.begin(), playing_.begin() + i);
        return;
    }
}

void LayerPlayer::Sample(Parameters parameters, AnimationPose& pose) const {
    if (playing_.empty()) return;
    float unclaimed = weight;
    for (const Playback& playback : playing_ | std::views::reverse) {
        // With weight 1 and fades of 0.25 and 0.5 over an oldest state, the shares are 0.25, 0.375
        // and 0.375. The oldest takes the whole remainder, so the shares add up to the layer's
        // weight.
        const float share = &playback == &playing_.front() ? unclaimed : unclaimed * playback.FadeIn();
        playback.state->motion.Sample(parameters, playback.Phase(), share, pose);
        unclaimed -= share;
    }
    pose.CommitLayer();
}

std::optional<LayerPlayer::Stillness> LayerPlayer::Still() const {
    if (playing_.empty()) return Stillness{.weight = weight};
    if (playing_.size() > 1) return std::nullopt;
    const Playback& playback = playing_.front();
    // A constant state reports phase 0, so its running clock does not count as a change.
    return Stillness{playback.state, playback.state->isConstant ? 0 : playback.Phase(), weight};
}

bool LayerPlayer::IsSettled(Parameters parameters) const {
    if (playing_.empty()) return true;
    if (playing_.size() > 1) return false;
    const Playback& playback = playing_.front();
    const AnimatorState& state = *playback.state;
    // The clock runs on even in a constant state, so an exit time still ahead could make a
    // transition due without any parameter changing.
    const auto waits = [&](const AnimatorTransition& transition) {
        return transition.exitTime && playback.normalizedTime < *transition.exitTime;
    };
    return state.events.empty() && (state.isConstant || (!state.loop && playback.normalizedTime >= 1)) &&
           std::ranges::none_of(state.transitions, waits) && std::ranges::none_of(layer_->anyStateTransitions, waits) &&
           !FindDueTransition(parameters);
}

AnimatorStateInfo LayerPlayer::CurrentState(Parameters parameters) const {
    if (playing_.empty()) return {};
    // During a fade the current state is the one just beneath the newest, even when older ones
    // still play below.
    return playing_.end()[IsInTransition() ? -2 : -1].Info(parameters);
}

AnimatorStateInfo LayerPlayer::NextState(Parameters parameters) const {
    return IsInTransition() ? playing_.back().Info(parameters) : AnimatorStateInfo{};
}

}  // namespace driftline
