/*
 * Answers two questions for the wave generator from its older sources: which animation clip stands
 * for the wave, and how a profile remaps wave time.
 */
#include "engine/animation/Animator.h"
#include "ocean/WaveGenerator.h"
#include "ocean/legacy/WaveProfile.h"

namespace driftline {

const AnimationClip* WaveGenerator::GetAnimation() const {
    const Animator* animator = GetComponent<Animator>();
    const AnimatorController* controller = animator ? animator->Controller().get() : nullptr;
    if (!controller || controller->layers.empty() || controller->layers[0].states.empty()) return nullptr;
    // A motion may be a tree of blends, so the first child is followed down to a motion without
    // children, whose clip is the answer.
    const Motion* motion = &controller->layers[0].states[0].motion;
    while (!motion->children.empty()) motion = &motion->children.front();
    return motion->clip.get();
}

float WaveGenerator::AdjustPlayhead(float t) const {
    // An assigned waveAnimation takes precedence: the profile bends the time only when there is no
    // animation.
    return waveAnimation || !waveProfile ? t : waveProfile->AdjustPlayhead(t);
}

}  // namespace driftline
