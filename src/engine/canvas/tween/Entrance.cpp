/*
 * Derives progress on demand from the moment of the last enabling, so nothing has to be ticked.
 */
#include "engine/canvas/tween/Entrance.h"

#include "engine/canvas/tween/Tweens.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(Entrance)

void Entrance::OnEnable() {
    startTime_ = Time::UnscaledNow();
}

float Entrance::Progress() const {
    // Negative during the delay, which the clamp turns into 0. With delay 0.1 and duration 0.25,
    // 0.225 s after enabling gives 0.5, eased to 0.875.
    const auto elapsed = (Time::UnscaledNow() - startTime_) - delay;
    return duration > 0 ? Ease::OutCubic(Clamp01(elapsed / duration)) : 1;
}

}  // namespace driftline
