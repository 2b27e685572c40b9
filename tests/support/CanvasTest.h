/*
 * Builds a canvas from JSON, then finds widgets on it by name and works them with finger 0 or with
 * keys. Show has to come first, since the lookups go through screen, and each gesture runs frames
 * so that the engine takes in one input before the next.
 */
#pragma once

#include <string>

#include "engine/canvas/events/EventSystem.h"
#include "engine/platform/Input.h"
#include "support/EngineTest.h"

namespace driftline {

/// An engine with one 1280 x 720 canvas, and a finger to use on it.
class CanvasTest : public EngineTest {
protected:
    /// `children` is the JSON of objects, with commas between them.
    void Show(const std::string& children) {
        screen = Build(R"({"template": "templates/ui/screen", "children": [)" + children + "]}");
        RunFrames();
    }

    SceneObject& Named(std::string_view name) const { return *Ref(screen->FindDescendant(name)); }
    template <class T>
    T& Get(std::string_view name) const {
        return *Ref(Named(name).GetComponent<T>());
    }
    Rect Box(std::string_view name) const { return Get<RectTransform>(name).ScreenRect(); }

    // With frames at 0 the loop is skipped, so nothing is divided by zero and the finger goes down
    // and up on the spot; Tap relies on this.
    void Swipe(Vector2 from, Vector2 to, int frames = 5) {
        Input::PressFinger(0, from);
        RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            Input::MoveFinger(0, glm::mix(from, to, static_cast<float>(frame) / frames));
            RunFrames();
        }
        Input::ReleaseFinger(0);
        RunFrames();
    }
    void Tap(std::string_view name) { Swipe(Box(name).Center(), Box(name).Center(), 0); }
    void Press(Key key) {
        Input::PressKey(key);
        RunFrames();
    }

    Ref<SceneObject> screen;
};

}  // namespace driftline
