#pragma once

#include "engine/canvas/layout/LayoutSize.h"
#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class DataReader;

/// A rectangle pinned to that of its parent, y up. It decides where its object is; rotation and scale remain the
/// object's own. By default it fills its parent.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0};  ///< In fractions of the parent.
    Vector2 anchorMax{1};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0};  ///< Of the pivot, from the matching point between the anchors.
    Vector2 sizeDelta{0};         ///< Its size beyond the span of the anchors.
    LayoutStamp lastLayout;

    REFLECT(RectTransform, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta)

    Vector2 Size() const;
    void SetSize(Axis axis, float size) { sizeDelta[axis] = size - AnchorSpan()[axis]; }
    /// Places the lower left and the upper right corner relative to their anchors.
    void SetOffsets(Vector2 min, Vector2 max);
    /// In its own space, whose origin is the pivot.
    Rect GetRect() const;
    /// Of the pivot, in the parent's space.
    Vector2 LocalPosition() const;
    Matrix4 LocalToParent() const;

    Matrix4 LocalToWorld() const;
    Vector3 WorldPosition() const { return Vector3(LocalToWorld()[3]); }
    /// The upright bounds in the space of the canvas.
    Rect CanvasRect() const;
    /// The same in screen pixels.
    Rect ScreenRect() const;
    Vector2 LocalToScreen(Vector2 point) const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    /// Moves the scene object to the pivot, for the sake of children that are no rectangles. The canvas calls it.
    void PlaceObject() const;

    // The same for a walk down the tree, which knows the parent rectangle and its size already and so spares
    // measuring every ancestor again for each child.
    Vector2 SizeIn(Vector2 parentSize) const;
    Rect RectOfSize(Vector2 size) const;
    Matrix4 LocalToParentIn(const RectTransform& parent, Vector2 parentSize) const;
    void PlaceObjectIn(const RectTransform& parent, Vector2 parentSize) const;

private:
    const RectTransform* ParentRectangle() const;
    Vector2 AnchorSpan() const;
    Vector2 SpanIn(Vector2 parentSize) const { return parentSize * (anchorMax - anchorMin); }
    Vector2 LocalPositionIn(const RectTransform& parent, Vector2 parentSize) const;
    Matrix4 LocalToParentAt(Vector2 position) const;
    void PlaceObjectAt(Vector2 position) const;
    Matrix4 LocalToCanvas() const;
    Matrix4 ScreenMatrix() const;
};

/// Besides the fields: "anchor" (an Alignment, which also sets the pivot, or "TopEdge", "BottomEdge", "LeftEdge",
/// "RightEdge", "Row" or "Column" to stretch one way), "at", "size" (centred unless anchored) and "inset".
void ReadValue(const DataReader& data, RectTransform& rectangle);

/// The upright bounds of a transformed rectangle.
Rect TransformRect(const Matrix4& matrix, const Rect& rect);

template <class T>
T* EnabledComponent(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace driftline
