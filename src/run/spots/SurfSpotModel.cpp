/*
 * Draws the main camera's view volume in green gizmo lines late in the frame, as long as
 * drawFrustrum is on and a main camera has been found.
 */
#include "run/spots/SurfSpotModel.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(SurfSpotModel)

Camera* SurfSpotModel::Cam() {
    if (!cam_) cam_ = Camera::Main();
    return cam_;
}

void SurfSpotModel::OnLateFrame() {
    if (!drawFrustrum || !Cam()) return;
    const std::array<Vector2, 4> corners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const auto corner = [&](std::size_t index, float depth) {
        // The modulo closes the outline: corner 4 wraps to corner 0, so the last side ends where
        // the first began.
        return cam_->ViewportToWorldPoint(Vector3(corners[index % corners.size()], depth));
    };
    Gizmos::SetColor({0, 1, 0, 1});
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Each pass draws one edge from near to far plus one side of both end rectangles, twelve
        // lines in all.
        Gizmos::DrawLine(corner(i, cam_->nearClipPlane), corner(i, cam_->farClipPlane));
        for (const float depth : {cam_->nearClipPlane, cam_->farClipPlane}) {
            Gizmos::DrawLine(corner(i, depth), corner(i + 1, depth));
        }
    }
}

}  // namespace driftline
