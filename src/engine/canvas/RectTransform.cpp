/*
 * Turns anchors, pivot and offsets into sizes, positions and matrices, and reads them from JSON.
 * Nothing is cached: Size and the matrices climb through the parent rectangles on each call, while
 * the variants ending in "In" take the parent's size from the caller. The chain ends at the first
 * object whose parent has no RectTransform. Positions are those of the pivot, which is also the
 * origin of each rectangle's own space.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Insets.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

struct StretchedAnchor {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

const StretchedAnchor kStretchedAnchors[] = {
    {"TopEdge", {0, 1}, {1, 1}},   {"BottomEdge", {0, 0}, {1, 0}}, {"LeftEdge", {0, 0}, {0, 1}},
    {"RightEdge", {1, 0}, {1, 1}}, {"Row", {0, 0.5f}, {1, 0.5f}},  {"Column", {0.5f, 0}, {0.5f, 1}},
};

// The pivot goes to the middle of the anchors: TopEdge gets (0.5, 1), so it hangs from the top
// edge and a change of height moves only its lower side.
void SetAnchors(RectTransform& rectangle, Vector2 min, Vector2 max) {
    rectangle.anchorMin = min;
    rectangle.anchorMax = max;
    rectangle.pivot = (min + max) / 2.0f;
}

void ReadAnchor(const DataReader& data, RectTransform& rectangle) {
    for (const StretchedAnchor& anchor : kStretchedAnchors) {
        if (data.String() == anchor.name) return SetAnchors(rectangle, anchor.min, anchor.max);
    }
    const Vector2 fraction = AlignmentFraction(ReadAs<Alignment>(data));
    // The alignment's fraction counts down from the top, while rectangles have y up.
    SetAnchors(rectangle, {fraction.x, 1 - fraction.y}, {fraction.x, 1 - fraction.y});
}

}  // namespace

REGISTER_COMPONENT(RectTransform)

void ReadValue(const DataReader& data, Insets& insets) {
    if (data.IsList() && data.Size() == 4) {
        const auto sides = ReadAs<Vector4>(data);
        insets = {sides.x, sides.y, sides.z, sides.w};
    } else {
        const auto sides = ReadAs<Vector2>(data);
        insets = {sides.x, sides.y, sides.x, sides.y};
    }
}

void ReadValue(const DataReader& data, RectTransform& rectangle) {
    // Read before the other members, so that a "pivot" or "anchorMin" given beside the anchor
    // overrides what it sets.
    if (const auto anchor = data.FindMember("anchor")) {
        ReadAnchor(*anchor, rectangle);
    } else if (data.FindMember("size")) {
        // With the default anchors, which span the parent, the size would be added to the parent's
        // instead of standing alone.
        SetAnchors(rectangle, Vector2(0.5f), Vector2(0.5f));
    }
    data.ForEachMember([&](const std::string& key, const DataReader& member) {
        if (key == "anchor" || key == "inset") return;
        const std::string_view field = key == "at" ? "anchoredPosition" : key == "size" ? "sizeDelta" : key.c_str();
        if (!ReadField(field, member, rectangle)) member.Fail("unknown field");
    });
    // Comes last because SetOffsets needs the final pivot. It replaces whatever "at" and "size"
    // have set.
    if (const auto inset = data.FindMember("inset")) {
        const auto sides = ReadAs<Insets>(*inset);
        rectangle.SetOffsets({sides.left, sides.bottom}, {-sides.right, -sides.top});
    }
}

// The absolute values of the matrix columns add up how far each side reaches along x and y,
// whatever the rotation or mirroring. A 4 by 2 rectangle turned by 90 degrees gives bounds of 2 by
// 4.
Rect TransformRect(const Matrix4& matrix, const Rect& rect) {
    const Vector2 center(TransformPoint(matrix, {rect.Center(), 0}));
    const Vector2 half =
        (glm::abs(Vector2(matrix[0])) * rect.width + glm::abs(Vector2(matrix[1])) * rect.height) / 2.0f;
    return Rect::FromMinMax(center - half, center + half);
}

const RectTransform* RectTransform::ParentRectangle() const {
    return Object().Parent() ? Object().Parent()->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::AnchorSpan() const {
    // Anchors that coincide span nothing, so the climb through the ancestors is spared.
    const RectTransform* parent = anchorMin == anchorMax ? nullptr : ParentRectangle();
    return parent ? SpanIn(parent->Size()) : Vector2(0);
}

Vector2 RectTransform::Size() const {
    return AnchorSpan() + sizeDelta;
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    return (anchorMin == anchorMax ? Vector2(0) : SpanIn(parentSize)) + sizeDelta;
}

// With a pivot of 0.5, offsets of 10 and -20 along x give a sizeDelta of -30 and an
// anchoredPosition of 10 - 15 = -5. Set the pivot first; changing it afterwards shifts the
// rectangle.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

Rect RectTransform::GetRect() const {
    return RectOfSize(Size());
}

Rect RectTransform::RectOfSize(Vector2 size) const {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::LocalPosition() const {
    const RectTransform* parent = ParentRectangle();
    // Without a parent rectangle the anchors have nothing to refer to, and the object's own
    // position counts.
    return parent ? LocalPositionIn(*parent, parent->Size()) : Vector2(Object().LocalPosition());
}

Vector2 RectTransform::LocalPositionIn(const RectTransform& parent, Vector2 parentSize) const {
    // The pivot's fraction picks the point between the anchors, then the parent's pivot is taken
    // off because it is the parent's origin. With both anchors at 1 in a parent 200 wide with
    // pivot 0.5, that point is at x = 100.
    return parentSize * (glm::mix(anchorMin, anchorMax, pivot) - parent.pivot) + anchoredPosition;
}

Matrix4 RectTransform::LocalToParent() const {
    return LocalToParentAt(LocalPosition());
}

Matrix4 RectTransform::LocalToParentIn(const RectTransform& parent, Vector2 parentSize) const {
    return LocalToParentAt(LocalPositionIn(parent, parentSize));
}

Matrix4 RectTransform::LocalToParentAt(Vector2 position) const {
    return ComposeMatrix({position, Object().LocalPosition().z}, Object().LocalRotation(), Object().LocalScale());
}

Matrix4 RectTransform::LocalToCanvas() const {
    const RectTransform* parent = ParentRectangle();
    // The topmost rectangle's own space is the canvas space, so its position, rotation and scale
    // are left out here, unlike in LocalToWorld.
    return parent ? parent->LocalToCanvas() * LocalToParent() : Matrix4(1);
}

Matrix4 RectTransform::LocalToWorld() const {
    const RectTransform* parent = ParentRectangle();
    return parent ? parent->LocalToWorld() * LocalToParent() : Object().LocalToWorld();
}

Rect RectTransform::CanvasRect() const {
    return TransformRect(LocalToCanvas(), GetRect());
}

Matrix4 RectTransform::ScreenMatrix() const {
    const auto* canvas = GetComponentInParent<Canvas>();
    // Without a canvas above it, the result stays in the space of the topmost rectangle.
    return canvas ? canvas->CanvasToScreen() * LocalToCanvas() : LocalToCanvas();
}

Rect RectTransform::ScreenRect() const {
    return TransformRect(ScreenMatrix(), GetRect());
}

Vector2 RectTransform::LocalToScreen(Vector2 point) const {
    return Vector2(TransformPoint(ScreenMatrix(), {point, 0}));
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    const Matrix4 toScreen = ScreenMatrix();
    // Undoes the translation, then the flat 2 by 2 part; depth is ignored.
    return glm::inverse(glm::mat2(toScreen)) * (screenPoint - Vector2(toScreen[3]));
}

void RectTransform::PlaceObject() const {
    PlaceObjectAt(LocalPosition());
}

void RectTransform::PlaceObjectIn(const RectTransform& parent, Vector2 parentSize) const {
    PlaceObjectAt(LocalPositionIn(parent, parentSize));
}

void RectTransform::PlaceObjectAt(Vector2 position) const {
    const Vector3 placed{position, Object().LocalPosition().z};
    // Keeps the object's own z, and writes only when the position really differs.
    if (placed != Object().LocalPosition()) Object().SetLocalPosition(placed);
}

}  // namespace driftline
