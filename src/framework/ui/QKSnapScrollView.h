#pragma once

#include "engine/canvas/controls/ScrollRect.h"
#include "engine/scene/Sequence.h"
#include "framework/ui/QKBaseUI.h"

namespace driftline {

/// Keeps the selected child of a ScrollRect in view as the keyboard moves the selection. Its viewport has its pivot at
/// the top centre.
class QKSnapScrollView : public QKBaseUI {
public:
    bool debugVisible = false;
    bool isVertical = true;
    bool isHorizontal = false;
    bool shouldSnap = false;  ///< Switches the whole behaviour on.
    bool snapToEdges = false;
    Color debugArrowColor{0.8980392f, 0.8156863f, 0.12941177f, 1};
    Color debugWireColor{0.8980392f, 0.12941177f, 0.12941177f, 1};
    Color debugCubeColor{0.8980392f, 0.12941177f, 0.12941177f, 0.7f};

    REFLECT(QKSnapScrollView, debugVisible, isVertical, isHorizontal, shouldSnap, snapToEdges, debugArrowColor,
            debugWireColor, debugCubeColor)

    /// One switch for all snap scroll views.
    static bool& NavigationEnabled();

    /// Call it after the children have changed; they are looked up half a second later.
    void UpdateHierarchy();
    void BringInsideBounds(const RectTransform& target);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    struct DebugShapes {
        Vector3 center{0};
        Vector2 size{0};
        Vector3 arrowStart{0};
        Vector3 arrowEnd{0};
    };

    Sequence UpdateHierarchyDelayedCR();
    float Overshoot(const RectTransform& target, Axis axis, float center) const;
    void TrySnap(const Selectable& target);
    void TrackSelection();
    void DrawDebugShapes() const;

    Ref<ScrollRect> scrollRect_;
    Ref<Selectable> lastSelectableSelected_;
    DebugShapes debug_;
};

}  // namespace driftline
