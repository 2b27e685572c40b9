/*
 * Shrinks a ring as the distance to the tap falls, then colours it and triggers a fade when the
 * tap is confirmed. SetToOff only raises a flag; OnFrame does the hiding, and waits while a fade
 * is playing. New distances are ignored during a fade too.
 */
#include "run/hud/TimingArrows.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kTapLabelDistance = 0.5f;
constexpr float kGrowthAtFullDistance = 3;

}  // namespace

REGISTER_COMPONENT(TimingArrows)

bool TimingArrows::IsFading() const {
    return anim->CurrentState(0).IsName("TimingArrow_Fade");
}

void TimingArrows::SetArrowsDist(float dist) {
    if (IsFading()) return;
    shouldBeOff_ = false;
    currentValue_ = Clamp01(dist);
    if (!container->IsActiveSelf()) {
        container->SetActive(true);
        circleImg->color = centerImage->color = kWhite;
    }
    if (currentValue_ < kTapLabelDistance) tapLabel->SetActive(true);
    // The clamped distance makes the ring 4 times its size at 1, 2.5 times at 0.5 and its plain
    // size at 0.
    const float scale = 1 + kGrowthAtFullDistance * currentValue_;
    circleImg->Object().SetLocalScale({scale, scale, 1});
}

void TimingArrows::SetConfirmArrow(float dist) {
    circleImg->color = centerImage->color = rampColor.Evaluate(dist);
    anim->SetTrigger("Fade");
}

void TimingArrows::SetToOff() {
    shouldBeOff_ = true;
    currentValue_ = kFloatMax;
}

void TimingArrows::OnFrame() {
    if (!shouldBeOff_ || IsFading()) return;
    container->SetActive(false);
    tapLabel->SetActive(false);
}

}  // namespace driftline
