/*
 * Works out where an object stands on the screen, so that the tutorial overlay can frame it or
 * point at it. A UI rectangle is read in pixels and converted by the overlay's canvas, a sprite is
 * projected through a camera, and an object with neither yields just a point. GetPosScaledToUI
 * goes through GetRectScaledToUI for the first two, so inflation shifts its edge points as well.
 */
#include "services/tutorial/TutorialHiglightRect.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RegisterComponent.h"
#include "services/tutorial/TutorialManager.h"
#include "services/tutorial/TutorialUnits.h"

namespace driftline {
namespace {

/// The overlay's canvas, by whose units every tutorial rectangle is measured.
const RectTransform* OverlayRoot() {
    const TutorialManager* manager = TutorialManager::Instance();
    // Null without a manager or its main canvas: pixel results then stay unconverted, and
    // SpriteRect gives up.
    return manager && manager->mainUI ? manager->mainUI->GetComponent<RectTransform>() : nullptr;
}

Camera* ConversionCamera() {
    const TutorialManager* manager = TutorialManager::Instance();
    if (manager && manager->fullScreenCamera) return manager->fullScreenCamera.Get();
    return Camera::Main();
}

}  // namespace

REGISTER_COMPONENT(TutorialHiglightRect)

Vector2 PointOf(const Rect& r, TutorialHiglightRect::Position position) {
    using enum TutorialHiglightRect::Position;
    const Vector2 c = r.Center(), min = r.Min(), max = r.Max();
    switch (position) {
        // The top is the smaller y: for x 10, y 20, width 100 and height 50, TOP_LEFT is (10, 20)
        // and BOTTOM_RIGHT is (110, 70).
        case TOP_LEFT: return {min.x, min.y};
        case TOP_RIGHT: return {max.x, min.y};
        case TOP: return {c.x, min.y};
        case CENTER_LEFT: return {min.x, c.y};
        case CENTER_RIGHT: return {max.x, c.y};
        case BOTTOM: return {c.x, max.y};
        case BOTTOM_LEFT: return {min.x, max.y};
        case BOTTOM_RIGHT: return {max.x, max.y};
        default: return c;
    }
}

Rect TutorialHiglightRect::GetRectScaledToUI(bool returnInScreenSpace) const {
    Rect r;
    if (const RectTransform* rectangle = GetComponent<RectTransform>()) {
        r = rectangle->ScreenRect();
        const RectTransform* root = OverlayRoot();
        if (!returnInScreenSpace && root) r = TutorialUnits::RectToUnits(r, *root);
    } else if (GetComponent<SpriteRenderer>()) {
        r = SpriteRect();
    } else {
        Log::Error("{} has neither a UI rectangle nor a sprite renderer to take the tutorial highlight's bounds from",
                   Object().Path());
    }
    // Half goes to each side, so the centre stays put: with inflateSize 5, x 10 and width 100
    // become 7.5 and 105.
    if (inflate) r = {r.x - inflateSize / 2, r.y - inflateSize / 2, r.width + inflateSize, r.height + inflateSize};
    return r;
}

// Always in UI units: the sprite's corners and centre through the conversion camera.
Rect TutorialHiglightRect::SpriteRect() const {
    const SpriteRenderer& renderer = *GetComponent<SpriteRenderer>();
    const Camera* camera = ConversionCamera();
    const RectTransform* root = OverlayRoot();
    if (!camera || !root || !renderer.sprite) return {};
    const Vector2 units = root->Size();
    // Half the extent in world units: a sprite of 200 by 100 at scale 1 gives (1, 0.5, 0).
    const Vector3 half = Vector3(renderer.sprite->Size() / 100.0f, 0) * Object().WorldScale() * 0.5f;
    const Vector3 p = Object().Position();
    const Vector3 q1 = camera->WorldToViewportPoint(p - half);
    const Vector3 q2 = camera->WorldToViewportPoint(p + half);
    const Vector3 qp = camera->WorldToViewportPoint(p);
    // A negative scale swaps the two corners; abs keeps the size positive.
    const Vector2 size = glm::abs(Vector2(q2 - q1)) * units;
    const Vector2 centre = Vector2(qp) * units;
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Vector2 TutorialHiglightRect::GetPosScaledToUI(Position posType, bool returnInScreenSpace) const {
    if (GetComponent<RectTransform>() || GetComponent<SpriteRenderer>()) {
        return PointOf(GetRectScaledToUI(returnInScreenSpace), posType);
    }
    // The component's own camera counts only for a plain object, and only with relativeToCamera
    // set.
    const Camera* camera = relativeToCamera && cam ? cam.Get() : ConversionCamera();
    if (!camera) return {};
    const Vector2 p = Vector2(camera->WorldToScreenPoint(Object().Position()));
    const RectTransform* root = OverlayRoot();
    return returnInScreenSpace || !root ? p : TutorialUnits::PointToUnits(p, *root);
}

}  // namespace driftline
