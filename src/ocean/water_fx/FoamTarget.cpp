#include "ocean/water_fx/FoamTarget.h"

#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(FoamTarget)

void FoamTarget::OnStart() {
    parentTransform = Object().Parent();
}

// Late, so that nothing moves the parent between this and the drawing.
void FoamTarget::OnLateFrame() {
    if (resetPos) {
        Object().SetPosition(Vector3(0));
        Object().SetRotation(Quaternion());
    } else {
        Object().SetLocalPosition(Vector3(0));
        Object().SetLocalRotation(Quaternion());
    }
}

}  // namespace driftline
