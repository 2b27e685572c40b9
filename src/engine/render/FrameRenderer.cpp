/*
 * Renders a frame into a texture that is kept between calls: the enabled cameras by depth, then
 * the overlay. The renderers, lights and settings are looked up once per frame and shared by the
 * cameras. Each camera gathers its own items, which are sorted and then drawn in two runs with the
 * sky between them. The item list and the debug mesh are scratch members that are refilled at each
 * use, so nothing may hold on to them from one camera to the next. A BeginView comes before the
 * clears and draws that belong to it.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/Timeline.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/GpuResidency.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace driftline {
namespace {

// Laid off on both sides of a line, so one that passes 10 units from the eye is 2 * 0.0015 * 10 =
// 0.03 units wide there.
constexpr float kDebugLineWidth = 0.0015f;  // Per unit of distance.
constexpr float kOverlayDepth = 1000;
constexpr Rect kWhole{0, 0, 1, 1};

template <class T>
std::vector<T*> FindEnabled() {
    std::vector<T*> found = Scenes::FindComponents<T>();
    std::erase_if(found, [](const T* component) { return !component->IsEnabled(); });
    return found;
}

bool Sees(const Camera& camera, const Component& component) {
    return camera.cullingMask.Contains(component.Object().layer);
}

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

ViewUniforms UniformsOf(const Camera& camera, const std::vector<Light*>& lights, const RenderSettings& settings) {
    ViewUniforms view{.view = camera.ViewMatrix(),
                      .projection = camera.ProjectionMatrix(),
                      .cameraPosition = camera.Object().Position(),
                      .time = Time::Now(),
                      .nearClip = camera.nearClipPlane,
                      .farClip = camera.farClipPlane,
                      .ambientColor = Rgb(settings.ambientColor),
                      .fogColor = Rgb(settings.fogColor),
                      .fogDensity = settings.fogDensity};
    // GetVector gives zero for a property neither set nor declared, which would replace the
    // default tint of one and blacken it.
    if (camera.skybox && camera.skybox->HasProperty("_Tint")) view.skyTint = camera.skybox->GetVector("_Tint");
    // Without a light the sun keeps its default colour of zero.
    if (lights.empty()) return view;
    const auto seen = std::ranges::find_if(lights, [&](const Light* light) { return Sees(camera, *light); });
    const Light& sun = seen == lights.end() ? *lights.front() : **seen;
    // Light travels along the forward axis, so the negated axis points towards the sun.
    view.sunDirection = -sun.Object().Forward();
    view.sunColor = Rgb(sun.color) * sun.intensity;
    return view;
}

}  // namespace

// What the cameras of one frame share. The lists are made before the first onPreRender, so a
// component enabled by such a handler is drawn from the next frame on.
struct FrameRenderer::Scene {
    std::vector<Renderer*> renderers = FindEnabled<Renderer>();
    std::vector<Light*> lights = FindEnabled<Light>();
    const RenderSettings& settings;
};

FrameRenderer::FrameRenderer(Antialiasing antialiasing)
    : device_(antialiasing), skyQuad_(Primitives::Quad(Vector2(2), 2, 2)) {
    Service<GpuResidency>();
}

const RenderTexture& FrameRenderer::Draw(int width, int height) {
    if (!screen_ || screen_->Width() != width || screen_->Height() != height) {
        screen_ = std::make_shared<RenderTexture>(width, height);
    }
    FreeWhatWentWithTheLastScene();
    // The exchange empties the waiting list first, so a texture is uploaded once for each time it
    // was queued. One that has been let go of in the meantime no longer locks and is skipped.
    for (const std::weak_ptr<const Texture>& waiting : std::exchange(Service<RenderWorld>().awaitingUpload, {})) {
        if (const AssetRef<const Texture> texture = waiting.lock()) device_.Upload(*texture);
    }
    device_.BeginView(*screen_, kWhole, {});
    // The cameras may cover only a part of the screen or clear nothing, so what they leave open
    // must not show the last frame.
    device_.Clear(Color{0, 0, 0, 1});
    // Raised once and ahead of the cameras, so that lines added by the handlers are there when
    // each camera draws them.
    if (DebugDraw::IsVisible()) Service<RenderWorld>().onDrawGizmos.Raise();

    // Scene keeps a reference to the settings, so the defaults must live as long as it does.
    const RenderSettings defaults;
    const RenderSettings* settings = Scenes::FindComponent<RenderSettings>();
    const Scene scene{.settings = settings ? *settings : defaults};
    std::vector<Camera*> cameras = FindEnabled<Camera>();
    // At equal depth textures are drawn first, since the screen may show them.
    std::ranges::stable_sort(cameras, {},
                             [](Camera* camera) { return std::pair(camera->depth, !camera->targetTexture); });
    for (Camera* camera : cameras) DrawCamera(*camera, scene);
    DrawOverlay();
    return *screen_;
}

/// A scene change and the residency's release let go of many textures at once, which the driver may go on holding.
void FrameRenderer::FreeWhatWentWithTheLastScene() {
    // The releases counted start at 0 and lastFreed_ at -1, so the first frame always differs and
    // frees. After that a scene frees on its first frame and again once the residency has let go.
    const std::pair moment{Service<Timeline>().sceneLoadTime, Service<GpuResidency>().Releases()};
    if (std::exchange(lastFreed_, moment) != moment) device_.FreeHandedOverParts();
}

void FrameRenderer::DrawCamera(Camera& camera, const Scene& scene) {
    using enum Camera::ClearFlags;
    // Comes before the gathering and the uniforms, so a handler can still move the camera or
    // change what it sees.
    camera.onPreRender.Raise();
    Gather(camera, scene);
    const std::span<const DrawItem> items = items_;
    // The number of items that go before the sky; the rest of the sorted list goes after it.
    const std::size_t opaque = SortForDrawing(items_);

    // Holding a reference of its own keeps the target alive to the end, even if a handler gives
    // the camera another texture.
    const AssetRef<RenderTexture> target = camera.targetTexture ? camera.targetTexture : screen_;
    device_.BeginView(*target, camera.rect, UniformsOf(camera, scene.lights, scene.settings), camera.mirrored);
    device_.Prepare(items);
    // Nothing keeps both colour and depth, Depth keeps the colour, and the others fill in the
    // background colour, which is also what remains when Skybox is chosen without a sky material.
    if (camera.clearFlags != Nothing) {
        device_.Clear(camera.clearFlags == Depth ? std::nullopt : std::optional(camera.backgroundColor));
    }
    for (const DrawItem& item : items.first(opaque)) device_.Draw(item);
    // The sky leaves the depth as it is, so the copy need not wait for it to be shaded.
    if (camera.depthTexture) device_.CaptureDepth();
    if (camera.clearFlags == Skybox && camera.skybox) {
        device_.Draw({.mesh = skyQuad_.get(), .material = camera.skybox.get()});
    }
    for (const DrawItem& item : items.subspan(opaque)) device_.Draw(item);
    if (DebugDraw::IsVisible()) DrawDebugLines(camera);
    camera.onPostRender.Raise(device_, *target);
}

void FrameRenderer::Gather(const Camera& camera, const Scene& scene) {
    items_.clear();
    for (Renderer* renderer : scene.renderers) {
        if (Sees(camera, *renderer)) renderer->Collect(camera, items_);
    }
    const Vector3 eye = camera.Object().Position();
    for (DrawItem& item : items_) {
        // Measured to the centre of the mesh's bounds in the world, which is why w is 1: a centre
        // at (3, 0, 0) moved by (0, 0, 4) is 5 away from an eye at the origin. It must be known
        // before the items are sorted.
        item.distance = glm::distance(eye, Vector3(item.model * Vector4(item.mesh->bounds.center, 1)));
    }
}

// Makes each line a flat strip of two triangles turned towards this camera, so the mesh is built
// anew for each one.
void FrameRenderer::DrawDebugLines(const Camera& camera) {
    if (!debugMaterial_.shader) debugMaterial_.shader = Shader::Find("Unlit");
    const Vector3 eye = camera.Object().Position();
    debugMesh_.Clear();
    for (const DebugLine& line : DebugDraw::Lines()) {
        const int first = static_cast<int>(debugMesh_.vertices.size());
        // Indices have 16 bits. With four vertices to a line, 16383 lines fit and the rest are
        // left out.
        if (first + 4u > Mesh::kMaxVertices) break;
        const Vector3 side = Normalized(glm::cross(line.to - line.from, line.from - eye)) * kDebugLineWidth;
        for (const Vector3& end : {line.from, line.to}) {
            // Widening with the distance makes up for perspective, so both ends look equally
            // thick.
            const Vector3 halfWidth = side * glm::distance(eye, end);
            debugMesh_.vertices.insert(debugMesh_.vertices.end(), {end - halfWidth, end + halfWidth});
        }
        debugMesh_.colors.insert(debugMesh_.colors.end(), 4, line.color);
        debugMesh_.AddTriangle(first, first + 2, first + 3);
        debugMesh_.AddTriangle(first, first + 3, first + 1);
    }
    // Marks the copy on the graphics processor as stale; without it the draw would show the lines
    // of an earlier upload.
    debugMesh_.Apply();
    device_.Draw({.mesh = &debugMesh_, .material = &debugMaterial_});
}

void FrameRenderer::DrawOverlay() {
    // The list still holds the last camera's items.
    items_.clear();
    Service<RenderWorld>().onOverlay.Raise(items_);
    if (items_.empty()) return;
    // One unit is one screen pixel, with the origin at the lower left: on a screen 1000 wide, x =
    // 500 lands in the middle.
    const Matrix4 projection =
        glm::orthoLH_NO<float>(0, Screen::Width(), 0, Screen::Height(), -kOverlayDepth, kOverlayDepth);
    device_.BeginView(*screen_, kWhole, {.projection = projection, .time = Time::UnscaledNow()});
    // Drops the depth left by the cameras, which could hide the overlay, and keeps their colour.
    device_.Clear(std::nullopt);
    // Not sorted: the items are drawn in the order in which the handlers added them.
    for (const DrawItem& item : items_) device_.Draw(item);
}

}  // namespace driftline
