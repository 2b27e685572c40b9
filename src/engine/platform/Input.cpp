/*
 * Collects what the player does between frames and presents it as a steady picture for one frame.
 * Keys, text and wheel gather in pending_ and become current_ in the Input phase, when
 * ReportFingers also turns the finger records into touches. The pointer and the text-editing flag
 * skip this and change at once.
 */
#include "engine/platform/Input.h"

#include "engine/core/Time.h"

namespace driftline {
namespace {

Input& State() {
    return Service<Input>();
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return State().touches_;
}

bool Input::WasPressed(Key key) {
    return std::ranges::count(State().current_.keys, key) > 0;
}

const std::string& Input::TypedText() {
    return State().current_.text;
}

Vector2 Input::Wheel() {
    return State().current_.wheel;
}

std::optional<Vector2> Input::PointerPosition() {
    return State().pointer_;
}

void Input::PressFinger(int fingerId, Vector2 position) {
    // Lifting a finger still held under this id keeps at most one held record per id, which
    // FindHeld relies on.
    ReleaseFinger(fingerId);
    State().fingers_.push_back({.reported = {.fingerId = fingerId, .position = position}, .position = position});
}

void Input::MoveFinger(int fingerId, Vector2 position) {
    if (Finger* finger = State().FindHeld(fingerId)) finger->position = position;
}

void Input::ReleaseFinger(int fingerId) {
    if (Finger* finger = State().FindHeld(fingerId)) finger->lifted = true;
}

void Input::CancelAllFingers() {
    // A finger that was already lifted keeps its normal end; only those still down become
    // canceled.
    for (Finger& finger : State().fingers_) finger.canceled |= !std::exchange(finger.lifted, true);
}

void Input::PressKey(Key key) {
    State().pending_.keys.push_back(key);
}

void Input::TypeText(std::string_view text) {
    State().pending_.text += text;
}

void Input::TurnWheel(Vector2 notches) {
    State().pending_.wheel += notches;
}

void Input::MovePointer(Vector2 position) {
    State().pointer_ = position;
}

void Input::HidePointer() {
    State().pointer_.reset();
}

bool Input::IsEditingText() {
    return State().editingText_;
}

void Input::SetEditingText(bool editing) {
    State().editingText_ = editing;
}

void Input::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    // Emptying pending_ here makes a key press visible for exactly one frame.
    current_ = std::exchange(pending_, {});
    ReportFingers();
}

Input::Finger* Input::FindHeld(int fingerId) {
    const auto isHeld = [&](const Finger& finger) { return finger.reported.fingerId == fingerId && !finger.lifted; };
    const auto found = std::ranges::find_if(fingers_, isHeld);
    return found == fingers_.end() ? nullptr : &*found;
}

void Input::ReportFingers() {
    touches_.clear();
    for (Finger& finger : fingers_) {
        Touch& touch = finger.reported;
        // A new press of a finger waits until the end of its last one has been reported.
        if (std::ranges::count(touches_, touch.fingerId, &Touch::fingerId) > 0) continue;
        touch.deltaTime = Time::UnscaledDelta();
        // The first report stays Began at the place of the press, whatever has happened since. A
        // finger pressed at (10, 10) and moved to (14, 10) before the frame is reported as Began
        // at (10, 10), then as Moved by (4, 0). A quick tap likewise gives Began in one frame and
        // Ended in the next.
        if (std::exchange(finger.seen, true)) {
            touch.deltaPosition = finger.position - std::exchange(touch.position, finger.position);
            touch.phase = touch.deltaPosition == Vector2() ? TouchPhase::Stationary : TouchPhase::Moved;
            // Being lifted outranks Moved and Stationary, but the last movement stays in
            // deltaPosition.
            if (finger.lifted) touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        }
        touches_.push_back(touch);
    }
    // touches_ holds copies, so a finger's end can still be seen this frame after its record is
    // gone. Waiting presses are still Began and stay.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.reported.IsOver(); });
}

}  // namespace driftline
