#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"

struct SDL_Window;

namespace driftline {

/// The game's window with its OpenGL ES 3.0 context. Make it before the engine, so that it outlives all that is drawn.
class Window {
public:
    struct Options {
        std::string title;
        glm::ivec2 size{1280, 720};
        bool fullscreen = false;
        bool offscreen = false;  ///< A context only: needs no display.
    };

    /// Throws std::runtime_error, with a message for the player, when there is no display or no usable OpenGL.
    explicit Window(const Options& options);

    /// In the display's own pixels.
    glm::ivec2 PixelSize() const;
    bool IsMinimized() const;
    void ToggleFullscreen();
    void Swap();

    /// Passes what happened since the last call on to the engine's Input and Screen. False once the player has closed
    /// the window.
    bool PumpEvents();
    /// By the name that its place has on a US keyboard: "W", "Space", "Return". A key that went down and up again since
    /// the last pump counts as held, so that a tap quicker than a frame is not lost.
    static bool IsKeyHeld(const char* keyName);

    static void OpenInBrowser(const std::string& url);

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace driftline
