#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/math/Vector.h"

namespace driftline {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame, in game pixels from the bottom left.
struct Touch {
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
};

/// Back is the device's back key; the others serve text fields and menu navigation.
enum class Key { Back, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Tab };

/// What the player did since the last frame. Whatever stands in for the player feeds it between frames.
class Input : public EngineService {
public:
    /// One record per finger, a resting one included.
    static const std::vector<Touch>& Touches();
    static bool WasPressed(Key key);
    /// UTF-8 text typed or pasted.
    static const std::string& TypedText();
    /// Notches; positive y is away from the player.
    static Vector2 Wheel();
    /// Where the mouse is, while it is over the window. A touch screen has none.
    static std::optional<Vector2> PointerPosition();

    static void PressFinger(int fingerId, Vector2 position);
    /// Does nothing for a finger that isn't down.
    static void MoveFinger(int fingerId, Vector2 position);
    static void ReleaseFinger(int fingerId);
    static void CancelAllFingers();
    static void PressKey(Key key);
    static void TypeText(std::string_view text);
    static void TurnWheel(Vector2 notches);
    static void MovePointer(Vector2 position);
    /// The mouse has left the window.
    static void HidePointer();

    /// Set while a text field has the keyboard.
    static bool IsEditingText();
    static void SetEditingText(bool editing);

    void OnPhase(FramePhase phase) override;

private:
    struct Finger {
        Touch reported;
        Vector2 position;
        bool seen = false;
        bool lifted = false;
        bool canceled = false;
    };
    struct Keyboard {
        std::vector<Key> keys;
        std::string text;
        Vector2 wheel;
    };

    Finger* FindHeld(int fingerId);
    void ReportFingers();

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    Keyboard current_, pending_;
    std::optional<Vector2> pointer_;
    bool editingText_ = false;
};

}  // namespace driftline
