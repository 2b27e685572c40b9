/*
 * Finds interface objects by name and works them with one simulated finger, running the pilot's
 * frames so that the game sees each press, move and release. The patient taps share one loop: look
 * the widget up, ask for its tap point, drag its list when there is none, and tap once the point
 * has stopped moving. Since these calls run frames, they don't belong in the pilot's frame hooks.
 */
#include "pilot/Hand.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"

namespace driftline {

namespace {

constexpr int kFinger = 7;  // Clear of the fingers that ride.
constexpr float kRestSeconds = 0.2f;
constexpr float kRestingPixelsPerFrame = 0.5f;
// A drag starts at the middle of the list, 0.5 of its size from the edge, so the finger stays
// inside it.
constexpr float kLongestDrag = 0.4f;  // Of the list's size.

// Goes depth first and skips an inactive child with all that is under it. For "Panel/Button", the
// subtree of a child called "Panel" is searched for "Button", and other subtrees for the whole
// path.
void CollectNamed(const SceneObject& parent, std::string_view path, std::vector<SceneObject*>& found) {
    const size_t slash = path.find('/');
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (child->name == path) found.push_back(&*child);
        const bool isOnPath = slash != std::string_view::npos && child->name == path.substr(0, slash);
        CollectNamed(*child, isOnPath ? path.substr(slash + 1) : path, found);
    }
}

}  // namespace

SceneObject* Hand::FindWidget(std::string_view name) {
    std::vector<SceneObject*> found;
    CollectNamed(Scenes::Root(), name, found);
    const auto ready = std::ranges::find_if(found, [](SceneObject* widget) { return TapPoint(*widget).has_value(); });
    if (ready != found.end()) return *ready;
    return found.empty() ? nullptr : found.front();
}

std::optional<Vector2> Hand::TapPoint(const SceneObject& widget) {
    const auto* control = widget.GetComponent<Selectable>();
    if (control && !control->IsInteractable()) return std::nullopt;
    return EventSystem::FindTapPoint(widget);
}

void Hand::Tap(std::string_view name) {
    TapWhenReady([name] { return FindWidget(name); }, name);
}

void Hand::Tap(SceneObject& widget) {
    TapWhenReady([target = Ref(&widget)] { return target.Get(); }, widget.Path());
}

bool Hand::TryTap(std::string_view name) {
    const SceneObject* widget = FindWidget(name);
    const std::optional<Vector2> point = widget ? TapPoint(*widget) : std::nullopt;
    if (point) TapAt(*point);
    return point.has_value();
}

void Hand::TapAt(Vector2 point) {
    Input::PressFinger(kFinger, point);
    pilot_.RunFrames();
    Input::ReleaseFinger(kFinger);
    pilot_.RunFrames();
}

void Hand::Swipe(Vector2 from, Vector2 to, float seconds) {
    Input::PressFinger(kFinger, from);
    pilot_.RunFrames();
    // At 60 frames a second, 0.25 s makes 15 moves. There is at least one, so that a swipe of 0 s
    // still reaches `to` and the fraction never divides by zero.
    const int frames = std::max(1, static_cast<int>(seconds * Time::TargetFrameRate()));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::MoveFinger(kFinger, glm::mix(from, to, static_cast<float>(frame) / frames));
        pilot_.RunFrames();
    }
    pilot_.RunSeconds(kRestSeconds);
    Input::ReleaseFinger(kFinger);
    pilot_.RunFrames();
}

void Hand::Type(std::string_view field, std::string_view text) {
    Tap(field);
    Input::TypeText(text);
    pilot_.RunFrames();
}

void Hand::TapWhenReady(const std::function<SceneObject*()>& find, std::string_view name) {
    std::optional<Vector2> point;
    const auto isAtRest = [&] {
        const SceneObject* widget = find();
        // Keeps this point for the next check, since rest takes two checks in a row that find one.
        const std::optional<Vector2> before = std::exchange(point, widget ? TapPoint(*widget) : std::nullopt);
        if (widget && !point) DragIntoView(*widget);
        return before && point && glm::distance(*before, *point) < kRestingPixelsPerFrame;
    };
    pilot_.RunUntil(isAtRest, fmt::format("\"{}\" to come within reach", name));
    TapAt(*point);
}

void Hand::DragIntoView(const SceneObject& widget) {
    const auto* list = widget.GetComponentInParent<ScrollRect>();
    const auto* rectangle = widget.GetComponent<RectTransform>();
    if (!list || !rectangle || !EventSystem::FindTapPoint(list->Object())) return;
    const Rect view = list->Viewport().ScreenRect();
    const Vector2 target = rectangle->ScreenRect().Center();
    if (view.Contains(target)) return;
    // With a view 1000 high and centred at 500, a target at 1400 asks for a move of -900, cut to
    // -400: the finger goes from 500 to 100, and later checks drag again.
    const Vector2 reach = kLongestDrag * view.Size();
    Swipe(view.Center(), view.Center() + glm::clamp(view.Center() - target, -reach, reach));
}

}  // namespace driftline
