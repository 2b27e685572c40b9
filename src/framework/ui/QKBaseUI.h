#pragma once

#include <vector>

#include "engine/canvas/controls/Selectable.h"

namespace driftline {

/// The base of containers of selectable children.
class QKBaseUI : public Widget {
public:
    REFLECT(QKBaseUI)

    bool IsChildSelected();
    /// The selectables of the active descendants, in hierarchy order.
    std::vector<Ref<Selectable>> GetChilds() const;
    /// The nearest child in a direction from `s`; with `wrap`, the farthest one in the opposite direction.
    Selectable* FindSelectable(const Selectable& s, Vector3 dir, bool wrap);

protected:
    void OnDisable() override { isChildSelected_ = false; }
    virtual void RefreshChildSelected();
    /// With `innerShell` the point lies one unit inside.
    static Vector3 GetPointOnRectEdge(const RectTransform* rect, Vector2 dir, bool innerShell);

    std::vector<Ref<Selectable>> childSelectables;

private:
    bool isChildSelected_ = false;
};

/// Marks the root of a set of menus.
class QKUIManager : public Component {
public:
    REFLECT(QKUIManager)
};

}  // namespace driftline
