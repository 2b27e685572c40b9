#pragma once

#include <string>

#include "engine/canvas/Widget.h"
#include "engine/core/Event.h"
#include "engine/canvas/events/PointerHandler.h"
#include "engine/math/Color.h"

namespace driftline {

/// A control that can be pressed and be the current selection. It answers a press or a hovering mouse by itself.
class Selectable : public Widget, public PointerHandler {
public:
    /// How its object and everything in it is drawn just now. Hit tests and layout do not see this.
    struct Feedback {
        float scale = 1;
        Color tint{1, 1, 1, 1};
    };

    bool interactable = true;
    bool navigable = true;  ///< The keyboard can move the selection here.
    float pressedScale = 0.95f;
    float disabledAlpha = 0.45f;
    /// The name of the sound that a click plays, or empty for silence.
    std::string clickSound = "Click";

    REFLECT(Selectable, interactable, navigable, pressedScale, disabledAlpha, clickSound)

    /// Tells whoever plays the game's sounds of every click of a button or toggle, by its `clickSound`.
    static inline Event<const std::string&> onClickSound;

    /// Also false while it is disabled or a canvas group above it forbids input.
    bool IsInteractable() const;
    Feedback CurrentFeedback() const;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// The Enter key was pressed while it was selected.
    virtual void OnSubmit() { OnPointerClick({}); }
    /// Whether it takes the keys whenever it is selected, and not only after the keyboard has moved there.
    virtual bool TakesText() const { return false; }

    /// Called by the event system, so that no subclass has to.
    void ShowPressed(bool pressed);

protected:
    void SoundClick() const {
        if (!clickSound.empty()) onClickSound.Raise(clickSound);
    }

private:
    bool pressed_ = false;
    float releaseTime_ = -1;
};

}  // namespace driftline
