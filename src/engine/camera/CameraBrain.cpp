/*
 * Drives the Camera on its own object from the best virtual camera. Each late frame it picks one,
 * advances it and, while blend_ is below 1, mixes the departure shot into the new one before
 * writing the result to the camera. shown_, lastSubject_ and wasSeen_ carry over from the frame
 * before, and SwitchTo reads them to choose between a blend and a cut, so it has to run before
 * they are overwritten.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

Vector3 SubjectOf(const VirtualCamera& camera) {
    return (camera.follow ? *camera.follow : camera.Object()).Position();
}

/// Keeps the horizon level, which the shortest turn between two views does not.
Shot Blend(const Shot& from, const Shot& to, float t) {
    const Vector3 a = ToEuler(from.rotation);
    const Vector3 b = ToEuler(to.rotation);
    return {Lerp(from.position, to.position, t),
            FromEuler(LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t)),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

REGISTER_COMPONENT(CameraBrain)

VirtualCamera* CameraBrain::BestCamera() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Service<LiveCameras>().cameras) {
        // The list runs from oldest to newest, so ">=" gives a tie to the camera enabled last.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

void CameraBrain::OnLateFrame() {
    VirtualCamera* best = BestCamera();
    if (!best) return;
    if (best != current_) SwitchTo(*best);

    shown_ = best->Advance(Time::Delta());
    // The subject was moved elsewhere, so a blend under way is cut short.
    if (best->HasJumped()) blend_ = 1;
    if (blend_ < 1) {
        // With a blendTime of 0.5, a frame of 0.02 s adds 0.04, so the blend takes 25 frames.
        blend_ += Time::Delta() / best->blendTime;
        departure_.position += SubjectOf(*best) - lastSubject_;
        shown_ = Blend(departure_, shown_, SmoothStep(0, 1, blend_));
    }
    lastSubject_ = SubjectOf(*best);

    Object().SetPosition(shown_.position);
    Object().SetRotation(shown_.rotation);
    Camera& real = *Ref(GetComponent<Camera>());
    real.fieldOfView = shown_.fieldOfView;
    // Kept for the next frame's SwitchTo, which cuts if the real camera was disabled.
    wasSeen_ = real.IsEnabled();
}

void CameraBrain::SwitchTo(VirtualCamera& camera) {
    // A blend from a view that nobody saw, or of something far away, would only be a lurch.
    const bool isSameSubject = Distance(SubjectOf(camera), lastSubject_) < VirtualCamera::kJumpDistance;
    blend_ = wasSeen_ && isSameSubject && camera.blendTime > 0 ? 0 : 1;
    departure_ = shown_;
    current_ = camera;
}

}  // namespace driftline
