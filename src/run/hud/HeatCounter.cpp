/*
 * Pops a banner with the heat's number in and out by scaling its label. The static SetHeat finds
 * the registered instance, or does nothing if there is none, and starts a sequence that grows,
 * holds and shrinks the label and then disables it.
 */
#include "run/hud/HeatCounter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/TextLabel.h"
#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "run/heats/StageScore.h"

namespace driftline {
namespace {

constexpr float kGrowPerSecond = 8;
constexpr float kShrinkPerSecond = 4;
constexpr float kHoldSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(HeatCounter)

void HeatCounter::OnCreate() {
    thisCounter_ = this;
    text_ = GetComponent<TextLabel>();
    text_->SetEnabled(false);
}

void HeatCounter::OnDestroy() {
    // Clears the reference only if no other counter has registered since.
    if (thisCounter_.Get() == this) thisCounter_ = nullptr;
}

void HeatCounter::SetHeat(int heat) {
    HeatCounter* counter = thisCounter_.Get();
    if (!counter) return;
    counter->text_->text = fmt::format("Heat {}", std::clamp(heat, 1, kHeatsPerStage));
    // Otherwise two sequences would set the scale at once, and the older one would hide the label
    // early.
    counter->StopSequence(counter->animationCR_);
    counter->text_->SetEnabled(true);
    counter->animationCR_ = counter->StartSequence(counter->AnimationCR());
}

Sequence HeatCounter::AnimationCR() {
    SceneObject& label = Object();
    float t = 0;
    // Growing takes about 0.125 seconds, and the whole banner about 0.875.
    for (; t < 1; t += kGrowPerSecond * Time::Delta()) {
        label.SetLocalScale(Vector3(t));
        co_await Wait::Frame();
    }
    // The last growing step may overshoot 1, so the shrink starts from exactly full size.
    t = 1;
    label.SetLocalScale(Vector3(1));
    co_await Wait::Seconds(kHoldSeconds);
    for (; t > 0; t -= kShrinkPerSecond * Time::Delta()) {
        label.SetLocalScale(Vector3(t));
        co_await Wait::Frame();
    }
    text_->SetEnabled(false);
    animationCR_ = {};
}

}  // namespace driftline
