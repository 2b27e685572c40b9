/*
 * Subscribes to the camera's pre-render event and, on each call, moves the camera to the next
 * texture while the fade material gets the one just left.
 */
#include "framework/render/DoubleBufferRT.h"

#include <algorithm>

#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(DoubleBufferRT)

void DoubleBufferRT::OnStart() {
    camera = GetComponent<Camera>();
    if (prevFrameObject) fadeMaterial = prevFrameObject->OwnMaterial();
    if (camera) camera->onPreRender.Add(this, &DoubleBufferRT::OnPreRender);
}

void DoubleBufferRT::OnPreRender() {
    // One texture would have to be read and drawn into at once.
    if (!IsEnabled() || renderTargets.size() < 2) return;
    std::size_t next = 0, previous = 1;
    if (camera->targetTexture) {
        previous = std::ranges::find(renderTargets, camera->targetTexture) - renderTargets.begin();
        // A target from outside the list stops the rotation and is left in place.
        if (previous == renderTargets.size()) return;
        next = (previous + 1) % renderTargets.size();
    }
    camera->targetTexture = renderTargets[next];
    if (fadeMaterial) fadeMaterial->SetTexture("_PrevFrame", renderTargets[previous]);
}

}  // namespace driftline
