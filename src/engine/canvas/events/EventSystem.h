#pragma once

#include <map>
#include <optional>

#include "engine/canvas/controls/Selectable.h"
#include "engine/core/Service.h"

namespace driftline {

struct Touch;

/// Hands fingers, the wheel and the keys to the widgets, before any other work of the frame.
class EventSystem : public EngineService {
public:
    static EventSystem& Current() { return Service<EventSystem>(); }
    /// Known from the frame in which the finger lands to the one in which it lifts.
    static bool IsPointerOverUI(int fingerId);
    /// The centre of a widget in screen pixels, provided that a tap there would reach it.
    static std::optional<Vector2> FindTapPoint(const SceneObject& widget);

    Selectable* Selected() const { return selected_; }
    void SetSelected(Selectable* selectable);
    const Selectable* Hovered() const { return hovered_; }
    bool ShowsFocusOn(const SceneObject& object) const {
        return keyboardFocus_ && selected_ && &selected_->Object() == &object;
    }

    void OnPhase(FramePhase phase) override;

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
        bool isOverUI = false;
        bool hasLifted = false;
    };

    void HandleTouch(const Touch& touch);
    void Press(Finger& finger, SceneObject* hit);
    void Drag(Finger& finger);
    void Release(Finger& finger, const SceneObject* hit);
    void HandleMouse();
    void HandleKeys();
    void SelectNext();

    std::map<int, Finger> fingers_;
    Ref<Selectable> selected_;
    Ref<Selectable> hovered_;
    bool keyboardFocus_ = false;
};

}  // namespace driftline
