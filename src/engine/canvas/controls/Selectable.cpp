/*
 * Decides whether a control accepts input and how it looks at the moment. A press stores only a
 * flag and the time of its release; the feedback is worked out from the clock when asked for, so
 * nothing has to be updated each frame.
 */
#include "engine/canvas/controls/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kReleaseSeconds = 0.12f;
constexpr float kPressedBrightness = 0.85f;
constexpr float kHoverBrightness = 1.12f;

}  // namespace

REGISTER_COMPONENT(Selectable)

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = EnabledComponent<CanvasGroup>(*object);
        if (group && !group->interactable) return false;
    }
    return interactable && IsEnabled();
}

void Selectable::ShowPressed(bool pressed) {
    // Only a change from pressed to released sets the time, so repeated calls with false do not
    // restart the fade.
    if (pressed_ && !pressed) releaseTime_ = Time::UnscaledNow();
    pressed_ = pressed;
}

Selectable::Feedback Selectable::CurrentFeedback() const {
    if (!interactable) return {.tint = {1, 1, 1, disabledAlpha}};
    // 1 while held; 0.06 seconds after the release it is 0.5.
    const float press = pressed_ ? 1 : 1 - (Time::UnscaledNow() - releaseTime_) / kReleaseSeconds;
    const float resting = EventSystem::Current().Hovered() == this ? kHoverBrightness : 1;
    const float brightness = Lerp(resting, kPressedBrightness, press);
    return {Lerp(1.0f, pressedScale, press), {brightness, brightness, brightness, 1}};
}

}  // namespace driftline
