/*
 * Works out the shot of one virtual camera and keeps the list of enabled ones current. Advance
 * places the object first and aims it afterwards, since the direction depends on the position; the
 * noise then shakes only the returned shot, so it never builds up in the object.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(VirtualCamera)

void VirtualCamera::OnEnable() {
    // With the old targets forgotten, the first advance after enabling lands on the target without
    // lag.
    followed_ = lookedAt_ = {};
    Service<LiveCameras>().cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase_if(Service<LiveCameras>().cameras,
                  [this](const VirtualCamera* camera) { return !camera || camera == this; });
}

Shot VirtualCamera::Advance(float seconds) {
    if (follow) Object().SetPosition(followed_.Track(follow->Position(), followDamping, seconds) + followOffset);
    if (lookAt) Object().LookAt(lookedAt_.Track(lookAt->Position(), lookAtDamping, seconds) + lookAtOffset);
    Shot shot{Object().Position(), Object().Rotation(), fieldOfView};
    if (CameraNoise* noise = GetComponent<CameraNoise>()) noise->Shake(shot, seconds);
    return shot;
}

Vector3 VirtualCamera::Tracker::Track(Vector3 target, Vector3 damping, float seconds) {
    jumped = lastTarget && Distance(*lastTarget, target) > kJumpDistance;
    if (jumped || !lastTarget) point = target;
    lastTarget = target;
    for (int axis = 0; axis < 3; ++axis) {
        // The exponential is the share of the lag that remains, whatever the frame rate: with a
        // damping of 0.5, about 37% is left after 0.5 s. A damping of 0 lands on the target.
        point[axis] = Lerp(target[axis], point[axis], damping[axis] > 0 ? std::exp(-seconds / damping[axis]) : 0);
    }
    return point;
}

}  // namespace driftline
