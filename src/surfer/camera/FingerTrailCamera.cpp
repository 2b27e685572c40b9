/*
 * Moves the glowing trails to the player's fingers and scatters sparkles along a recorded path.
 * OnFrame picks the way of following by the surfer's mode: the first finger on the face or in the
 * air, one finger for each screen half in the tube. FollowFirstFinger also records the path that
 * Pop later walks, drawing its sparkles from a pool that grows on demand.
 */
#include "surfer/camera/FingerTrailCamera.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/input/InputHelper.h"
#include "surfer/body/Surfer.h"
#include "surfer/camera/FingerPopElement.h"
#include "surfer/host/RunHost.h"

namespace driftline {

REGISTER_COMPONENT(FingerTrailCamera, Pop)

void FingerTrailCamera::OnCreate() {
    cam_ = GetComponent<Camera>();
    surfer_ = Scenes::FindComponent<Surfer>();
}

// A trail shows only while its finger is down, so that nothing glows where a finger was lifted.
void FingerTrailCamera::OnFrame() {
    const SurfMode mode = surfer_->surfMode;
    bool isNavDown = false, isTrickDown = false;
    if (mode == SurfMode::Surfing || mode == SurfMode::Aerial) isNavDown = FollowFirstFinger();
    if (mode == SurfMode::Pipe) std::tie(isNavDown, isTrickDown) = FollowBothHalves();
    navFingerTrailObj->SetActive(isNavDown);

    trickFingerTrailObj->SetActive(isTrickDown);
    cam_->SetEnabled(!surfer_->Run().IsTutorialActive());
}

bool FingerTrailCamera::FollowFirstFinger() {
    const std::vector<Touch>& touches = InputHelper::GetTouches();
    if (touches.empty()) {
        // The path lasts only until the first frame without touches in these modes, so Pop has to
        // be called before that.
        fingerRecording_.clear();
        return false;
    }
    navFingerTrailObj->SetPosition(WorldPoint(touches.front().position));
    if (touches.front().phase == TouchPhase::Moved) fingerRecording_.push_back(navFingerTrailObj->Position());
    return true;
}

std::pair<bool, bool> FingerTrailCamera::FollowBothHalves() {
    bool isRightDown = false, isLeftDown = false;
    for (const Touch& touch : InputHelper::GetTouches()) {
        // The exact middle counts as right. With several fingers in one half, the last in the list
        // places the trail.
        const bool isLeft = touch.position.x < Screen::Size().x / 2;
        (isLeft ? trickFingerTrailObj : navFingerTrailObj)->SetPosition(WorldPoint(touch.position));
        (isLeft ? isLeftDown : isRightDown) = true;
    }
    return {isRightDown, isLeftDown};
}

Vector3 FingerTrailCamera::WorldPoint(Vector2 screen) const {
    return cam_->ScreenToWorldPoint({screen, 1});
}

void FingerTrailCamera::SetWaterJet(bool active, float force) {
    waterJet->Object().SetActive(active);
    if (active) waterJetSpheres->startLifetimeMultiplier = waterJetStrips->startLifetimeMultiplier = Clamp01(force);
}

void FingerTrailCamera::Pop() {
    Log::Trace("Pop with fingerCount: {}", fingerRecording_.size());
    // A tolerance of zero or less would give a stride that never uses up the gap, and the loop
    // below would not end.
    if (fingerRecording_.empty() || popEffectTolerance <= 0) return;
    Vector3 last = fingerRecording_.front();
    GetPopElement().Pop(last);
    for (const Vector3& point : fingerRecording_) {
        float gap = Distance(last, point);
        // `last` stays where it is for a near point, so small movements add up until they are
        // worth a pop.
        if (gap <= popEffectTolerance) continue;
        // With a tolerance of 0.2, a gap of 0.5 gives pops at 0.2, 0.4 and 0.6; the last may
        // overshoot the point.
        for (const Vector3 stride = Normalized(point - last) * popEffectTolerance; gap > 0; gap -= popEffectTolerance) {
            last += stride;
            GetPopElement().Pop(last);
        }
    }
}

FingerPopElement& FingerTrailCamera::GetPopElement() {
    for (const Ref<FingerPopElement>& element : fingerPopElements_) {
        // Inactive means free. The caller must activate the element, as its Pop does, or the next
        // call returns the same one.
        if (!element->Object().IsActiveSelf()) return *element;
    }
    SceneObject& made = Instantiate(*fingerPopPrefab, trickFingerTrailObj->Parent());
    return *fingerPopElements_.emplace_back(made.GetComponent<FingerPopElement>());
}

}  // namespace driftline
