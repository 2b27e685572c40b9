/*
 * Turns a camera's settings into matrices, converts points between world, viewport and screen, and
 * finds the main camera. The projection, the size estimate and the conversions to and from the
 * world all rest on HalfExtentAt, which takes its aspect from PixelRect. Screen points pass
 * through viewport form in both directions. Cameras enter a shared list while enabled, which
 * spares a scene search when none of them can be the main one.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"

namespace driftline {

REGISTER_COMPONENT(Camera)

namespace {

/// Those between OnEnable and OnDisable: the scene is searched only when one of them may be the main camera.
std::vector<Ref<Camera>>& LiveCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

bool IsMain(const Camera* camera) {
    return camera->IsEnabled() && camera->Object().tag == "MainCamera";
}

}  // namespace

Camera* Camera::Main() {
    // Many components ask every frame, and a search casts every component of the scene.
    static Ref<Camera> found;
    // The tag and the enabled state can change between calls, so the remembered camera is tested
    // again each time.
    if (const Camera* last = found; last && last->IsActiveAndEnabled() && IsMain(last)) return found;
    if (std::ranges::none_of(LiveCameras(), [](const Camera* camera) { return camera && IsMain(camera); })) {
        return found = nullptr;
    }
    const std::vector<Camera*> cameras = Scenes::FindComponents<Camera>();
    const auto main = std::ranges::find_if(cameras, IsMain);
    found = main == cameras.end() ? nullptr : *main;
    return found;
}

void Camera::OnEnable() {
    LiveCameras().emplace_back(this);
}

void Camera::OnDisable() {
    // References that have become empty are cleared out along with this camera.
    std::erase_if(LiveCameras(), [this](const Camera* camera) { return !camera || camera == this; });
}

Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? Vector2(targetTexture->Width(), targetTexture->Height())
                                       : Vector2(Screen::Width(), Screen::Height());
    // The two corners are clamped, not the size, so a viewport hanging over the edge is cut: x
    // -0.5 and width 1 on 1280 pixels leave 0 to 640.
    const Vector2 low = glm::clamp(Vector2(rect.x, rect.y), 0.0f, 1.0f) * size;
    const Vector2 high = glm::clamp(Vector2(rect.x + rect.width, rect.y + rect.height), 0.0f, 1.0f) * size;
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

int Camera::PixelWidth() const {
    return static_cast<int>(std::lround(PixelRect().width));
}

int Camera::PixelHeight() const {
    return static_cast<int>(std::lround(PixelRect().height));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty viewport counts as square, which avoids a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Matrix4 Camera::ViewMatrix() const {
    // The inverse of the object's placement, leaving out its scale. The translation applies first
    // and brings the camera to the origin; the conjugate then undoes its unit rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    // A frustum is described by its edges on the near plane, so the extent is taken there.
    const Vector2 half = HalfExtentAt(nearClipPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

bool Camera::MaySee(const Bounds& bounds, const Matrix4& model) const {
    return MayBeVisible(bounds, ProjectionMatrix() * ViewMatrix() * model);
}

float Camera::ShareOfHeight(const Bounds& bounds, const Matrix4& model) const {
    // The columns' lengths are the scales along the model's axes; the largest keeps the sphere
    // round the box when they differ.
    const float scale = std::max({glm::length(model[0]), glm::length(model[1]), glm::length(model[2])});
    const float radius = glm::length(bounds.Extents()) * scale;
    const float depth = (ViewMatrix() * model * Vector4(bounds.center, 1)).z;
    // Holds for any sphere that reaches back to the camera's plane or lies behind it, and keeps
    // the depth above zero for the division.
    if (depth <= radius) return std::numeric_limits<float>::infinity();
    return radius / HalfExtentAt(depth).y;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = ViewMatrix() * Vector4(world, 1);
    // The centre of the view maps to 0.5 and its upper edge to 1 * 0.5 + 0.5 = 1. In perspective a
    // point behind the camera comes out flipped, so callers need to look at z as well.
    return {Vector2(seen) / HalfExtentAt(seen.z) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Undoes WorldToViewportPoint, so z must be a depth in units: in perspective, 0 puts every
    // point at the camera itself.
    const Vector3 seen((Vector2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
    return Object().Position() + Object().Rotation() * seen;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // Two points at different depths define the ray, which makes it right for orthographic cameras
    // too, whose rays run parallel.
    const Vector3 origin = ScreenToWorldPoint({screen, nearClipPlane});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClipPlane}) - origin)};
}

Vector2 Camera::HalfExtentAt(float distance) const {
    // With a field of view of 60, a distance of 10 gives 10 * tan(30°) = 5.77. An orthographic
    // view is equally high at every distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

}  // namespace driftline
