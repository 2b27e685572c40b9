#include <SDL2/SDL.h>

#include <bitset>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/DebugDraw.h"

namespace driftline {
namespace {

/// Each press of the mouse is a new finger, numbered below this, as each touch is on a touch screen: a finger that the
/// interface has just taken is held back from the game for a moment, and the next press must not be.
constexpr int kMouseFingers = 100;
/// Touch-screen fingers are numbered from here, clear of the mouse and of any key that stands in for a finger.
constexpr int kFirstTouchFinger = kMouseFingers;

int mousePresses = 0;
/// Keys that went down since the last pump, though they may be up again.
std::bitset<SDL_NUM_SCANCODES> keysPressed;

int MouseFinger() {
    return mousePresses % kMouseFingers;
}

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_AC_BACK, Key::Back}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},      {SDLK_TAB, Key::Tab}};

/// From fractions of the window, counted from its top left.
Vector2 ToGamePixels(Vector2 fraction) {
    return Vector2(fraction.x, 1 - fraction.y) * Screen::Size();
}

Vector2 MousePosition(SDL_Window* window, int x, int y) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return ToGamePixels(Vector2(x, y) / Vector2(glm::max(size, 1)));
}

void OnMouseButton(SDL_Window* window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_RELEASED) return Input::ReleaseFinger(MouseFinger());
    ++mousePresses;
    Input::PressFinger(MouseFinger(), MousePosition(window, event.x, event.y));
}

void OnMouseMotion(SDL_Window* window, const SDL_MouseMotionEvent& event) {
    const Vector2 position = MousePosition(window, event.x, event.y);
    Input::MovePointer(position);
    Input::MoveFinger(MouseFinger(), position);
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    const int finger = kFirstTouchFinger + static_cast<uint16_t>(event.fingerId);
    const Vector2 position = ToGamePixels({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) return Input::PressFinger(finger, position);
    Input::MoveFinger(finger, position);
    if (event.type == SDL_FINGERUP) Input::ReleaseFinger(finger);
}

void OnKey(Window& window, const SDL_Keysym& key) {
    if (key.sym == SDLK_F11) window.ToggleFullscreen();
    if (key.sym == SDLK_F3) DebugDraw::SetVisible(!DebugDraw::IsVisible());
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) Input::TypeText(pasted.get());
    }
    for (const auto& [code, meaning] : kKeys) {
        if (code == key.sym) Input::PressKey(meaning);
    }
}

}  // namespace

bool Window::PumpEvents() {
    Screen::SetWindowSize(PixelSize());
    keysPressed.reset();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnMouseButton(window_.get(), event.button); break;
            case SDL_MOUSEMOTION: OnMouseMotion(window_.get(), event.motion); break;
            case SDL_MOUSEWHEEL: Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnFinger(event.tfinger); break;
            case SDL_KEYDOWN:
                keysPressed.set(event.key.keysym.scancode);
                OnKey(*this, event.key.keysym);
                break;
            case SDL_TEXTINPUT: Input::TypeText(event.text.text); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::CancelAllFingers();
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::HidePointer();
                break;
        }
    }
    return true;
}

bool Window::IsKeyHeld(const char* keyName) {
    const SDL_Scancode key = SDL_GetScancodeFromName(keyName);
    return SDL_GetKeyboardState(nullptr)[key] != 0 || keysPressed.test(key);
}

void Window::OpenInBrowser(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

}  // namespace driftline
