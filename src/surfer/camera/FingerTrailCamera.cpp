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

void FingerTrailCamera::OnFrame() {
    const SurfMode mode = surfer_->surfMode;
    if (mode == SurfMode::Surfing || mode == SurfMode::Aerial) FollowFirstFinger();
    if (mode == SurfMode::Pipe) FollowBothHalves();
    cam_->SetEnabled(!surfer_->Run().IsTutorialActive());
}

void FingerTrailCamera::FollowFirstFinger() {
    const std::vector<Touch>& touches = InputHelper::GetTouches();
    if (touches.empty()) {
        fingerRecording_.clear();
    } else if (touches.front().phase == TouchPhase::Moved) {
        fingerRecording_.push_back(WorldPoint(touches.front().position));
        navFingerTrailObj->SetPosition(fingerRecording_.back());
    }
}

void FingerTrailCamera::FollowBothHalves() {
    for (const Touch& touch : InputHelper::GetTouches()) {
        if (touch.phase != TouchPhase::Moved) continue;
        const bool isLeft = touch.position.x < Screen::Size().x / 2;
        (isLeft ? trickFingerTrailObj : navFingerTrailObj)->SetPosition(WorldPoint(touch.position));
    }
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
    if (fingerRecording_.empty() || popEffectTolerance <= 0) return;
    Vector3 last = fingerRecording_.front();
    GetPopElement().Pop(last);
    for (const Vector3& point : fingerRecording_) {
        float gap = Distance(last, point);
        if (gap <= popEffectTolerance) continue;
        for (const Vector3 stride = Normalized(point - last) * popEffectTolerance; gap > 0; gap -= popEffectTolerance) {
            last += stride;
            GetPopElement().Pop(last);
        }
    }
}

FingerPopElement& FingerTrailCamera::GetPopElement() {
    for (const Ref<FingerPopElement>& element : fingerPopElements_) {
        if (!element->Object().IsActiveSelf()) return *element;
    }
    SceneObject& made = Instantiate(*fingerPopPrefab, trickFingerTrailObj->Parent());
    return *fingerPopElements_.emplace_back(made.GetComponent<FingerPopElement>());
}

}  // namespace driftline
