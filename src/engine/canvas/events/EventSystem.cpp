/*
 * Turns touches, mouse and keys into calls on widget handlers, all within the Pointer phase. A
 * press is traced from the graphic that was hit upward to the nearest objects with active
 * handlers, and the finger's record keeps those objects, so later moves go to them and not to
 * whatever lies beneath. Touches and keys share one selection: a press moves it and clears the
 * keyboard focus, while Tab moves it and sets the focus. Touches run before keys, so Enter acts on
 * the selection that this frame's presses left.
 */
#include "engine/canvas/events/EventSystem.h"

#include <algorithm>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/platform/Input.h"

namespace driftline {
namespace {

constexpr float kDragThreshold = 10;  // Pixels.

SceneObject* ObjectAt(Vector2 screenPoint) {
    const Graphic* graphic = Service<CanvasSystem>().Raycast(screenPoint);
    return graphic ? &graphic->Object() : nullptr;
}

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject* object) {
    std::vector<Ref<Handler>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled()) handlers.emplace_back(handler);
    }
    return handlers;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler, class Parameter, class Argument>
void Send(const SceneObject* object, void (Handler::*operation)(Parameter), const Argument& argument) {
    // The list is complete before the first call, so handlers may alter the object's components
    // meanwhile. Each Ref is tested again just before its call. A null object yields an empty
    // list.
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
        if (handler) (handler.Get()->*operation)(argument);
    }
}

Selectable* ControlOn(const SceneObject* object) {
    Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
    return control && control->IsInteractable() ? control : nullptr;
}

void EndPress(Ref<SceneObject>& pressed, const PointerEvent& event) {
    // The press is emptied before anyone is told. When a drag has already ended it, the later call
    // from Release finds null and sends no second OnPointerUp.
    const SceneObject* object = std::exchange(pressed, nullptr);
    if (auto* control = object ? object->GetComponent<Selectable>() : nullptr) control->ShowPressed(false);
    Send(object, &PointerHandler::OnPointerUp, event);
}

/// A control that is scrolled out of view counts when the list around it can be reached.
bool IsWithinReach(const Selectable& control) {
    const SceneObject* list = NearestWith<DragHandler>(control.Object().Parent());
    return control.IsInteractable() && EventSystem::FindTapPoint(list ? *list : control.Object());
}

}  // namespace

bool EventSystem::IsPointerOverUI(int fingerId) {
    const auto found = Current().fingers_.find(fingerId);
    return found != Current().fingers_.end() && found->second.isOverUI;
}

std::optional<Vector2> EventSystem::FindTapPoint(const SceneObject& widget) {
    const auto* rectangle = widget.GetComponent<RectTransform>();
    if (!rectangle) return std::nullopt;
    const Vector2 center = rectangle->ScreenRect().Center();
    const SceneObject* hit = ObjectAt(center);
    // The hit may be the widget or something within it, such as a label on a button. If another
    // widget covers the centre, there is no tap point.
    return hit && hit->IsWithin(widget) ? std::optional(center) : std::nullopt;
}

void EventSystem::SetSelected(Selectable* selectable) {
    if (selectable == selected_.Get()) return;
    // The new control is stored before OnDeselect runs, so a handler that asks for the selection
    // already sees the successor.
    if (Selectable* previous = std::exchange(selected_, selectable)) previous->OnDeselect();
    if (selected_) selected_->OnSelect();
}

void EventSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Pointer) return;
    // Lifted fingers go one frame late, so code that runs after this phase can still ask whether
    // the finger was over the UI.
    std::erase_if(fingers_, [](const auto& entry) { return entry.second.hasLifted; });
    if (selected_ && !selected_->IsActiveAndEnabled()) SetSelected(nullptr);
    for (const Touch& touch : Input::Touches()) HandleTouch(touch);
    HandleMouse();
    HandleKeys();
    Input::SetEditingText(selected_ && selected_->TakesText());
}

void EventSystem::HandleTouch(const Touch& touch) {
    Finger& finger = fingers_[touch.fingerId];
    SceneObject* hit = ObjectAt(touch.position);
    // The whole record is replaced, so a reused finger id inherits no drag or press from its last
    // use.
    if (touch.phase == TouchPhase::Began) finger = {.event = {touch.fingerId, touch.position, touch.position}};
    finger.event.position = touch.position;
    finger.isOverUI = hit;
    finger.hasLifted = touch.IsOver();

    if (touch.phase == TouchPhase::Began) return Press(finger, hit);
    Drag(finger);
    // Drag may have run handlers that changed the scene, so the graphic under the finger is sought
    // again. A touch that is over without having Ended passes null and therefore cannot click.
    if (touch.IsOver()) Release(finger, touch.phase == TouchPhase::Ended ? ObjectAt(touch.position) : nullptr);
}

void EventSystem::Press(Finger& finger, SceneObject* hit) {
    finger.pressed = NearestWith<PointerHandler>(hit);
    finger.dragged = NearestWith<DragHandler>(hit);
    keyboardFocus_ = false;
    // A press on empty space, or on a control that is not interactable, yields null here and
    // clears the selection.
    SetSelected(ControlOn(finger.pressed));
    if (selected_) selected_->ShowPressed(true);
    Send(finger.pressed, &PointerHandler::OnPointerDown, finger.event);
}

void EventSystem::Drag(Finger& finger) {
    if (!finger.dragged) return;
    if (!finger.isDragging) {
        // The distance is measured from where the finger landed, not from the last frame. From
        // (100, 100) to (106, 108) it is exactly 10, which starts the drag.
        if (glm::distance(finger.event.position, finger.event.pressPosition) < kDragThreshold) return;
        finger.isDragging = true;
        // When a press on a button turns into a drag of the list around it, the button is let go
        // here. If one object takes both, its press lasts until the finger lifts.
        if (finger.pressed.Get() != finger.dragged.Get()) EndPress(finger.pressed, finger.event);
        Send(finger.dragged, &DragHandler::OnBeginDrag, finger.event);
    }
    Send(finger.dragged, &DragHandler::OnDrag, finger.event);
}

void EventSystem::Release(Finger& finger, const SceneObject* hit) {
    // EndPress empties the finger's own reference, so the click needs this copy. OnPointerUp comes
    // before OnPointerClick.
    const Ref<SceneObject> pressed = finger.pressed;
    const bool isClick = !finger.isDragging && pressed && hit && hit->IsWithin(*pressed);
    EndPress(finger.pressed, finger.event);
    if (isClick) Send(pressed, &PointerHandler::OnPointerClick, finger.event);
    if (finger.isDragging) Send(finger.dragged, &DragHandler::OnEndDrag, finger.event);
}

void EventSystem::HandleMouse() {
    // Without a mouse over the window, as on a touch screen, nothing is hovered and nothing need be sought.
    const std::optional<Vector2> pointer = Input::PointerPosition();
    SceneObject* hit = pointer ? ObjectAt(*pointer) : nullptr;
    hovered_ = ControlOn(NearestWith<PointerHandler>(hit));
    if (Input::Wheel().y != 0) Send(NearestWith<DragHandler>(hit), &DragHandler::OnWheel, Input::Wheel().y);
}

void EventSystem::HandleKeys() {
    if (Input::WasPressed(Key::Tab)) SelectNext();
    if (!Input::WasPressed(Key::Enter) || !selected_) return;
    // After a tap, Enter submits only a control that takes text. Others need the focus that Tab
    // gives.
    if ((keyboardFocus_ || selected_->TakesText()) && IsWithinReach(*selected_)) selected_->OnSubmit();
}

void EventSystem::SelectNext() {
    std::vector<Selectable*> controls;
    for (const Canvas* canvas : Service<CanvasSystem>().Canvases()) {
        for (Selectable* control : canvas->GetComponentsInChildren<Selectable>()) {
            if (control->navigable && IsWithinReach(*control)) controls.push_back(control);
        }
    }
    if (controls.empty()) return;
    const auto current = std::ranges::find(controls, selected_.Get());
    keyboardFocus_ = true;
    // With three controls, index 1 leaves a distance of 2 and moves on to index 2, whose distance
    // of 1 wraps to the front. A selection that is not in the list gives 0 and also starts at the
    // front.
    SetSelected(controls.end() - current > 1 ? *(current + 1) : controls.front());
}

}  // namespace driftline
