/*
 * Copies transform and lens values every late frame from one source camera to the camera found at
 * start.
 */
#include "framework/render/CameraCopy.h"

#include <algorithm>

#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(CameraCopy)

void CameraCopy::OnLateFrame() {
    // List order is priority; empty references are skipped before their state is asked for.
    const auto found = std::ranges::find_if(sources, [](const Ref<Camera>& each) { return each && each->IsEnabled(); });
    // With no usable source, the destination keeps what it was last given.
    if (found == sources.end() || !dest) return;
    const Camera& source = **found;
    dest->Object().SetPosition(source.Object().Position());
    dest->Object().SetRotation(source.Object().Rotation());
    dest->Object().SetLocalScale(source.Object().LocalScale());
    dest->fieldOfView = source.fieldOfView;
    dest->nearClipPlane = source.nearClipPlane;
    dest->farClipPlane = source.farClipPlane;
}

}  // namespace driftline
