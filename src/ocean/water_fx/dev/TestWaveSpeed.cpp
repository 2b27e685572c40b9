/*
 * Logs the animator's speed each frame and lets a sequence ease it to the other state, where
 * isSlowed changes only at the end.
 */
#include "ocean/water_fx/dev/TestWaveSpeed.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(TestWaveSpeed, ToggleSlowDown)

void TestWaveSpeed::OnFrame() {
    if (anim) Log::Info("speed: {}", anim->speed);
}

void TestWaveSpeed::ToggleSlowDown() {
    if (slowRoutine) {
        StopSequence(slowRoutine);
        // The broken-off change counts as done, so the new sequence heads back the way it came.
        isSlowed = !isSlowed;
    }
    slowRoutine = StartSequence(ToggleSlowDownCR());
}

Sequence TestWaveSpeed::ToggleSlowDownCR() {
    const float target = isSlowed ? 1 : slowDownRate;
    const float direction = isSlowed ? 1 : -1;
    // Positive while the speed is short of the target in either direction; the assignment after
    // the loop removes any overshoot.
    while (anim && (target - anim->speed) * direction > 0) {
        anim->speed += direction * slowDownSpeed * Time::Delta();
        co_await Wait::Frame();
    }
    if (anim) anim->speed = target;
    slowRoutine = {};
    isSlowed = !isSlowed;
}

}  // namespace driftline
