#pragma once

#include <string>

#include "engine/canvas/TextLabel.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/scene/BoundEvent.h"

namespace driftline {

/// One line of text to type or paste into. It is being edited while it is the selection.
class InputField : public Selectable {
public:
    std::string text;         ///< UTF-8.
    std::string placeholder;  ///< Shown, dimmed, while there is no text.
    bool isPassword = false;
    int characterLimit = 254;
    Ref<TextLabel> label;      ///< Left-aligned, filling a masked parent in which it slides.
    Ref<Graphic> caret;        ///< A child of the label, anchored to its left edge.
    Ref<Graphic> editingLook;  ///< Optional: enabled while it is being edited.
    BoundEvent<> onSubmit;

    REFLECT_DERIVED(InputField, Selectable, text, placeholder, isPassword, characterLimit, label, caret, editingLook,
                    onSubmit)

    InputField() { pressedScale = 1; }

    bool IsEditing() const;
    bool TakesText() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override { MoveCaret(std::u32string::npos); }
    void OnSubmit() override { onSubmit.Raise(); }

protected:
    void OnLateFrame() override;

private:
    void Edit(std::u32string& characters);
    void Insert(std::u32string& characters, std::string_view typed);
    void MoveCaret(std::size_t index);
    void ShowText(const std::u32string& characters);
    void ShowCaret();

    std::size_t caretIndex_ = 0;
    float caretMoveTime_ = 0;
};

}  // namespace driftline
