#pragma once

#include "engine/scene/SceneObject.h"
#include "pilot/Pilot.h"

namespace driftline {

/// Works the interface as a player does: only where a finger can reach. A widget is named "Button", or
/// "Panel/Button" for one anywhere under an object called "Panel".
class Hand {
public:
    explicit Hand(Pilot& pilot) : pilot_(pilot) {}

    /// An active widget of that name, by preference one that can be tapped now.
    static SceneObject* FindWidget(std::string_view name);
    /// Where a tap would work `widget`; none while it is covered, out of view or switched off.
    static std::optional<Vector2> TapPoint(const SceneObject& widget);

    /// Waits until the widget is at rest and within reach, dragging its list if need be. Throws Stuck.
    void Tap(std::string_view name);
    void Tap(SceneObject& widget);
    /// Taps only if it can at once.
    bool TryTap(std::string_view name);
    void TapAt(Vector2 point);
    /// The finger comes to rest before it lifts, so nothing is flung.
    void Swipe(Vector2 from, Vector2 to, float seconds = 0.25f);
    /// Taps a text field and types into it.
    void Type(std::string_view field, std::string_view text);

private:
    void TapWhenReady(const std::function<SceneObject*()>& find, std::string_view name);
    void DragIntoView(const SceneObject& widget);

    Pilot& pilot_;
};

}  // namespace driftline
