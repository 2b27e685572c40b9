/*
 * Opens an SDL window with an OpenGL ES context. Construction goes from the video system to the
 * window to the context, as each needs the one before, and the order of the members makes
 * destruction run the other way. When a later step throws, the members already made release what
 * they hold.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace driftline {
namespace {

constexpr glm::ivec2 kSmallestSize{480, 270};

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // Noted before SDL starts, so that an offscreen driver which the caller or the environment
    // asked for is not mistaken for the fallback below.
    const bool driverChosen = offscreen || SDL_getenv("SDL_VIDEODRIVER");
    // The mouse becomes a finger in our own code; doubles made by SDL would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_VideoInit(offscreen ? "offscreen" : nullptr) != 0) Fail("there is no display to open a window on");
    // With no display SDL falls back on drawing to nowhere, and the game would seem to hang.
    if (!driverChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // The destructor does not run for an object whose constructor throws, so the video system
        // is shut down here.
        SDL_VideoQuit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_VideoQuit();
}

Window::Window(const Options& options)
    : video_(options.offscreen), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Frames arrive finished.

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.size.x, options.size.y, flags));
    // Without a window the context stays null, so the one check below catches both failures.
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("the game needs OpenGL ES 3.0, which this machine's graphics driver does not offer");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(0);  // The game paces its own frames.
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    // Never 0, so that callers can divide by it.
    return glm::max(size, 1);
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::ToggleFullscreen() {
    // The desktop fullscreen flag contains this bit, so the test recognises that mode too.
    const bool fullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace driftline
