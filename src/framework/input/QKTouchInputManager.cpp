/*
 * Follows fingers from frame to frame and classifies them by age and movement. While input is
 * enabled, UpdateInputTouches drops the fingers that had ended, cancels lost ones, filters out
 * those the UI holds, then passes the rest to Begin, Move or End, which update the record and
 * raise the matching event. An ended finger stays in touches until the next update, so its final
 * state can still be read.
 */
#include "framework/input/QKTouchInputManager.h"

#include <numeric>

#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/input/InputHelper.h"

namespace driftline {
namespace {

constexpr float kMaxTapPixels = 15;
// Squared, so a move of up to about 1.4 pixels a frame counts as still.
constexpr float kMaxStillPixelsSquared = 2;
constexpr float kUIHoldBackSeconds = 0.5f;
constexpr float kShortTapSeconds = 0.15f;
constexpr float kPickDistance = 150;

}  // namespace

REGISTER_COMPONENT(QKTouchInputManager)

void QKTouchInputManager::OnCreate() {
    if (instance_) return Destroy(Object());
    instance_ = this;
}

void QKTouchInputManager::OnFrame() {
    if (isInputEnabled) UpdateInputTouches();
}

void QKTouchInputManager::UpdateInputTouches() {
    std::erase_if(touches, [](const auto& t) { return t->lastUpdateForSelection; });
    // A copy, since handlers may refill the shared list.
    std::vector<Touch> reported = InputHelper::GetTouches();
    // Must come before the UI filter: a tracked finger that slides over the UI is still reported
    // here and so merely pauses, whereas filtering first would cancel it at once.
    CancelLostTouches(reported);
    if (!useTouchesConsumedByUISystem) HoldBackUITouches(reported);

    for (const Touch& touch : reported) {
        if (QKTouch* tracked = FindTracked(touch.fingerId)) {
            touch.IsOver() ? End(*tracked, touch) : Move(*tracked, touch);
        } else if (touch.phase == TouchPhase::Began) {
            // A finger whose start was held back stays untracked until it goes down again.
            Begin(touch);
        }
    }
}

// A finger can lift unseen: over the UI, or while input is off.
void QKTouchInputManager::CancelLostTouches(const std::vector<Touch>& reported) {
    for (const auto& t : touches) {
        // A new start under a tracked id means that the old finger lifted unseen, so it is ended
        // before Begin adds the new one.
        const auto touch = std::ranges::find(reported, t->Id(), &Touch::fingerId);
        if (touch == reported.end() || touch->phase == TouchPhase::Began) End(*t, {t->Id(), TouchPhase::Canceled, t->Position()});
    }
}

void QKTouchInputManager::HoldBackUITouches(std::vector<Touch>& reported) {
    const float now = Time::RealNow();
    std::erase_if(reported, [&](const Touch& touch) {
        const auto timer = std::ranges::find(touchesUsedByUI_, touch.fingerId, &TouchTimer::touchID);
        const bool isHeldBack = timer != touchesUsedByUI_.end();
        if (!EventSystem::IsPointerOverUI(touch.fingerId)) return isHeldBack;
        (isHeldBack ? *timer : touchesUsedByUI_.emplace_back()) = {touch.fingerId, now};
        return true;
    });
    // Last seen over the UI at 10.0, a finger is held back until 10.5. Timers expire after the
    // filter, so the first frame past that is still dropped.
    std::erase_if(touchesUsedByUI_, [&](const TouchTimer& timer) { return now - timer.startTime > kUIHoldBackSeconds; });
}

QKTouch* QKTouchInputManager::FindTracked(int fingerId) const {
    for (const auto& t : touches) {
        // Skips an ended finger, whose id a new one may already have taken over.
        if (t->Id() == fingerId && !t->lastUpdateForSelection) return t.get();
    }
    return nullptr;
}

void QKTouchInputManager::Begin(const Touch& touch) {
    QKTouch& t = *touches.emplace_back(std::make_unique<QKTouch>(touch));
    t.touchStartTime = Time::RealNow();
    t.accumulatedSelectionTouchDeltaAtStart = Length(touch.deltaPosition);
    t.touchDeltas = {touch.deltaPosition};
    OnTouchBegan.Raise(t, t.touchType);
}

void QKTouchInputManager::Move(QKTouch& t, const Touch& touch) {
    const Vector2 delta = touch.deltaPosition;
    const float age = Time::RealNow() - t.touchStartTime;
    t.touch = touch;
    t.touchDeltas.push_back(delta);
    // The length of the path, not the displacement, and frozen from timeForQuickTap on.
    if (age < timeForQuickTap) t.accumulatedSelectionTouchDeltaAtStart += Length(delta);

    const Vector2 sum = std::accumulate(t.touchDeltas.begin(), t.touchDeltas.end(), Vector2());
    t.historyDeltaMovement = sum / static_cast<float>(t.touchDeltas.size());
    t.historyDeltaMovementClampedForInput = Normalized(t.historyDeltaMovement);
    if (t.accumulatedSelectionTouchDeltaAtStart > swipeSensitivity && age < swipeDetectionTimeLimit) {
        t.swipeDetected = true;
        t.topDeltaMovement = t.historyDeltaMovement;
        t.topDeltaMovementClampedForInput = t.historyDeltaMovementClampedForInput;
    }

    const bool isStill = LengthSquared(delta) < kMaxStillPixelsSquared;
    // With frames of 0.06 s, the third still one gives 0.18 and makes a HOLD at the default 0.15;
    // a larger move resets it to DRAG.
    t.timeSinceTouchHasNoDeltaMovement = isStill ? t.timeSinceTouchHasNoDeltaMovement + Time::Delta() : 0;
    t.touchType = t.timeSinceTouchHasNoDeltaMovement > timeToSelect ? TouchType::HOLD : TouchType::DRAG;
    OnTouchMoved.Raise(t, t.touchType);
}

void QKTouchInputManager::End(QKTouch& t, const Touch& touch) {
    t.touch = touch;
    t.lastUpdateForSelection = true;
    t.touchEndTime = Time::RealNow();
    const float age = t.touchEndTime - t.touchStartTime;
    // If neither case applies, the finger keeps the type from its last Move: by default, 10 pixels
    // in 0.3 s is a TAP, but in 0.45 s it stays a HOLD or DRAG.
    if (t.swipeDetected && age < swipeDetectionTimeLimit) {
        t.touchType = TouchType::SWIPE;
    } else if (age < timeForQuickTap && t.accumulatedSelectionTouchDeltaAtStart < kMaxTapPixels) {
        t.touchType = TouchType::TAP;
    }
    Log::Trace("Finger {} ended as {} at ({}, {})", t.Id(), EnumName(t.touchType), t.Position().x, t.Position().y);
    OnTouchEnded.Raise(t, t.touchType);
}

bool QKTouchInputManager::IsTap(const QKTouch* t) const {
    if (!t) return std::ranges::any_of(touches, [this](const auto& tracked) { return IsTap(tracked.get()); });
    // touchEndTime is 0 until End sets it, so a finger still down gives a negative duration and is
    // no tap. Distance is not considered.
    const float duration = t->touchEndTime - t->touchStartTime;
    return duration >= 0 && duration < kShortTapSeconds;
}

Vector3 QKTouchInputManager::GetWorldPositionOnPlane(Vector3 screenPosition, float z, const Camera& cam) {
    const Ray ray = cam.ScreenPointToRay(screenPosition);
    // From z -10 with direction z 0.5, the plane at z 0 is 20 along the ray. A ray parallel to the
    // plane gives its origin.
    return ray.GetPoint(ray.direction.z == 0 ? 0 : (z - ray.origin.z) / ray.direction.z);
}

std::vector<SceneObject*> QKTouchInputManager::GetObjectsUnderTouch(const Camera& cam) const {
    std::vector<SceneObject*> objects;
    if (touches.empty()) return objects;
    for (const RaycastHit& hit : Physics::RaycastAll(cam.ScreenPointToRay(touches[0]->Position()), kPickDistance)) {
        objects.push_back(&hit.collider->Object());
    }
    return objects;
}

}  // namespace driftline
