/*
 * Picks a random gesture, carries it out through the pilot's frames and describes it in words. A
 * gesture is either aimed at a control that can be tapped now or made anywhere on the screen, with
 * aiming likelier in the menus than in a run. All choices draw from one seeded stream, so adding,
 * removing or reordering a draw changes everything that follows for a given seed.
 */
#include "pilot/Monkey.h"

#include <array>

#include "engine/canvas/controls/InputField.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "run/heats/GameplayManager.h"

namespace driftline {
namespace {

constexpr float kAimedInMenus = 0.7f, kAimedInRuns = 0.2f;
constexpr float kTwoFingerChance = 0.15f, kDoubleTapChance = 0.15f, kHoldChance = 0.1f;
constexpr float kSensibleTextChance = 0.8f;
constexpr float kLongestGesture = 0.8f, kLongestPause = 0.7f;
// Different from the finger that Hand uses, so the two never move each other's touch.
constexpr int kFirstFinger = 5, kSecondFinger = 6;
constexpr int kLongestText = 32;
constexpr std::array kOddTexts{"a", "<link=\"x\">{}%s", "Zoë 波 🏄", "'; --", " "};

}  // namespace

std::string Monkey::Fidget() {
    const bool isInRun = GameplayManager::Instance() != nullptr;
    // Redrawn at each gesture in the menus and left alone during a run, so the last draw before a
    // run holds until it ends.
    if (!isInRun) ridesToTheEnd_ = Chance(0.4f);
    const std::string gesture = Chance(isInRun ? kAimedInRuns : kAimedInMenus) ? WorkControl() : GestureAnywhere();
    // Squared, since it is haste that finds faults.
    pilot_.RunSeconds(kLongestPause * std::pow(random_.Value(), 2.0f));
    return gesture;
}

std::vector<SceneObject*> Monkey::ReachableControls() const {
    std::vector<SceneObject*> controls;
    for (Selectable* control : Scenes::FindComponents<Selectable>()) {
        SceneObject& object = control->Object();
        if (ridesToTheEnd_ && object.name == "PauseButton") continue;
        if (Hand::TapPoint(object)) controls.push_back(&object);
    }
    return controls;
}

std::string Monkey::WorkControl() {
    const std::vector<SceneObject*> controls = ReachableControls();
    // With nothing to aim at, as while the screen is covered, it still makes a gesture, so time
    // goes on.
    if (controls.empty()) return GestureAnywhere();
    const auto pick = [&] { return controls[random_.Range(0, static_cast<int>(controls.size()))]; };
    const Ref<SceneObject> control = pick();
    // No frame has run since the controls were listed, so the point is still there to be read. The
    // path is also taken now, because the gesture may destroy the control.
    const Vector2 point = *Hand::TapPoint(*control);
    const std::string path = control->Path();

    if (Chance(kTwoFingerChance)) {
        const SceneObject& other = *pick();
        const std::string otherPath = other.Path();
        TapBoth(point, *Hand::TapPoint(other));
        return fmt::format("tap {} and {}", path, otherPath);
    }
    // Reached in 85% of cases, so about 8.5% of aimed gestures are holds and 76.5% go on to a
    // plain tap.
    if (Chance(kHoldChance)) {
        hand_.Swipe(point, point, kLongestGesture);
        return "hold " + path;
    }
    hand_.TapAt(point);
    // The tap ran frames in which the control may have gone, hence the test; the same goes for the
    // one before typing.
    if (control && control->GetComponent<InputField>()) {
        for (int i = 0; i < kLongestText; ++i) Input::PressKey(Key::Backspace);
        pilot_.RunFrames();
        if (control) Input::TypeText(TextFor(*control));
        return "type into " + path;
    }
    if (!Chance(kDoubleTapChance)) return "tap " + path;
    hand_.TapAt(point);
    return "tap twice " + path;
}

std::string Monkey::GestureAnywhere() {
    const Vector2 from = AnyPoint(), to = AnyPoint();
    // The upper bound is left out, so 0 to 3 come up: a quarter each for the two taps and half for
    // swipes.
    switch (random_.Range(0, 4)) {
        case 0: hand_.TapAt(from); return fmt::format("tap at {:.0f},{:.0f}", from.x, from.y);
        case 1: TapBoth(from, to); return "tap with two fingers";
        default: hand_.Swipe(from, to, kLongestGesture * random_.Value()); return "swipe";
    }
}

std::string_view Monkey::TextFor(const SceneObject& field) {
    if (!Chance(kSensibleTextChance)) return kOddTexts[random_.Range(0, static_cast<int>(kOddTexts.size()))];
    return field.name.find("Email") != std::string::npos ? "monkey@example.com" : "bananas";
}

void Monkey::TapBoth(Vector2 first, Vector2 second) {
    Input::PressFinger(kFirstFinger, first);
    Input::PressFinger(kSecondFinger, second);
    pilot_.RunFrames();
    Input::ReleaseFinger(kFirstFinger);
    Input::ReleaseFinger(kSecondFinger);
    pilot_.RunFrames();
}

Vector2 Monkey::AnyPoint() {
    const float x = random_.Value() * Screen::Width();
    return {x, random_.Value() * Screen::Height()};
}

}  // namespace driftline
