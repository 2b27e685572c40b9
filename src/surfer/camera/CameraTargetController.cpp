/*
 * Keeps a camera target at an offset from its parent, or on the tube's centre line while the
 * surfer is in the pipe.
 */
#include "surfer/camera/CameraTargetController.h"

#include "engine/scene/RegisterComponent.h"
#include "surfer/body/Surfer.h"

namespace driftline {

REGISTER_COMPONENT(AutoPositionOffset)
REGISTER_COMPONENT(CameraTargetController)

void AutoPositionOffset::OnStart() {
    parentObject_ = Object().Parent();
    DoUpdate();
}

void AutoPositionOffset::DoUpdate() {
    if (parentObject_) Object().SetPosition(parentObject_->Position() + offset);
}

void CameraTargetController::OnCreate() {
    surfer_ = GetComponentInParent<Surfer>();
    DoUpdate();
}

void CameraTargetController::DoUpdate() {
    if (!surfer_) return;
    isPipe = surfer_->surfMode == SurfMode::Pipe;
    if (isPipe) {
        Object().SetPosition(surfer_->GetPipePosition(false, true, false));
        Object().SetRotation({});
    } else {
        AutoPositionOffset::DoUpdate();
        // Moves a share of the remaining way on each update: with the defaults, 1 becomes 1.2,
        // then 1.39, approaching 5.
        offset.z = std::max(minOffset, Lerp(offset.z, maxOffset, dampening));
    }
}

}  // namespace driftline
