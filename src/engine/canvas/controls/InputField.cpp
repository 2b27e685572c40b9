/*
 * Each late frame decodes the text into code points, lets the frame's typing and keys change them
 * while the field is being edited, encodes them back and then places label and caret. The caret
 * index counts code points, not bytes. It is clamped before anything uses it, because the text can
 * be assigned from outside and OnSelect asks for npos, which thereby becomes the end of the text.
 */
#include "engine/canvas/controls/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.6f;
constexpr float kCaretRoom = 4;
constexpr char32_t kBullet = U'•';
constexpr char32_t kDelete = 0x7F;

}  // namespace

REGISTER_COMPONENT(InputField)

bool InputField::IsEditing() const {
    return EventSystem::Current().Selected() == this && IsInteractable();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    const float x = label->Rectangle().ScreenToLocal(event.position).x;
    // The number of characters that start left of the press is the index of the caret behind the
    // last of them.
    MoveCaret(std::ranges::count_if(label->Characters(), [&](auto& shown) { return shown.position.x < x; }));
}

void InputField::MoveCaret(std::size_t index) {
    caretIndex_ = index;
    caretMoveTime_ = Time::UnscaledNow();
}

void InputField::OnLateFrame() {
    std::u32string characters = DecodeUtf8(text);
    caretIndex_ = std::min(caretIndex_, characters.size());
    if (IsEditing()) {
        Edit(characters);
        text = EncodeUtf8(characters);
    }
    ShowText(characters);
    ShowCaret();
    if (editingLook) editingLook->SetEnabled(IsEditing());
}

void InputField::Edit(std::u32string& characters) {
    Insert(characters, Input::TypedText());
    if (Input::WasPressed(Key::Backspace) && caretIndex_ > 0) {
        MoveCaret(caretIndex_ - 1);
        characters.erase(caretIndex_, 1);
    }
    // With the caret at the end this removes nothing, since erase accepts an index equal to the
    // size.
    if (Input::WasPressed(Key::Delete)) characters.erase(caretIndex_, 1);
    if (Input::WasPressed(Key::Left) && caretIndex_ > 0) MoveCaret(caretIndex_ - 1);
    if (Input::WasPressed(Key::Right) && caretIndex_ < characters.size()) MoveCaret(caretIndex_ + 1);
    if (Input::WasPressed(Key::Home)) MoveCaret(0);
    if (Input::WasPressed(Key::End)) MoveCaret(characters.size());
}

void InputField::Insert(std::u32string& characters, std::string_view typed) {
    for (const char32_t code : DecodeUtf8(typed)) {
        // Control characters are dropped, so a pasted line break cannot split the line. Text that
        // is already beyond the limit is kept but cannot grow.
        if (code < U' ' || code == kDelete || std::ssize(characters) >= characterLimit) continue;
        characters.insert(caretIndex_, 1, code);
        MoveCaret(caretIndex_ + 1);
    }
}

void InputField::ShowText(const std::u32string& characters) {
    // One bullet for each code point, so that the caret index also fits the characters of the
    // label.
    const std::string shown = isPassword ? EncodeUtf8(std::u32string(characters.size(), kBullet)) : text;
    label->text = characters.empty() ? placeholder : shown;
    label->color.a = characters.empty() ? kPlaceholderAlpha : 1;
}

void InputField::ShowCaret() {
    RectTransform& line = label->Rectangle();
    const std::size_t index = IsEditing() ? caretIndex_ : 0;
    const float x = index == 0 ? 0 : label->Characters()[index - 1].Right() - line.GetRect().x;
    const float room = std::max(line.Size().x - kCaretRoom, 0.0f);
    const float farthest = std::min(room - label->PreferredSize().x, 0.0f);
    // The inner clamp slides the line just far enough to show the caret, the outer one leaves no
    // gap at either end. With room 96, text 150 wide and the caret at 120, a line at 0 moves to
    // -24; the farthest it may go is -54.
    line.anchoredPosition.x = std::clamp(std::clamp(line.anchoredPosition.x, -x, room - x), farthest, 0.0f);
    caret->Rectangle().anchoredPosition.x = x;
    // Counting from the last move keeps the caret lit for half a second after each one.
    caret->SetEnabled(IsEditing() && std::fmod(Time::UnscaledNow() - caretMoveTime_, kBlinkSeconds) < kBlinkSeconds / 2);
}

}  // namespace driftline
