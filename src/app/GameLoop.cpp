/*
 * Puts the window, engine, renderer and desktop services together, loads the scene, and then
 * repeats one cycle until the window closes or the game asks to quit. Each turn places the held
 * keys as touches, runs an engine frame, draws it and waits for the next due time.
 */
#include "app/GameLoop.h"

#include <random>
#include <thread>

#include "app/DesktopControls.h"
#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Device.h"
#include "engine/platform/Keyring.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Scenes.h"
#include "services/network/BackendLink.h"

namespace driftline {
namespace {

/// Keeps frames on a fixed schedule, and starts it afresh after a late one rather than catching up.
class FramePacer {
public:
    // At 30 frames a second the period is 33.3 ms. A frame done 20 ms after the last due time
    // sleeps for 13.3 ms; one done after 50 ms makes the present the new due time and doesn't
    // sleep. The target rate must be above zero.
    void WaitForNextFrame() {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::TargetFrameRate();
        due_ = std::max(due_ + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    // Starts at the clock's epoch, so the first wait takes the present as its due time.
    std::chrono::steady_clock::time_point due_;
};

}  // namespace

void PlayInWindow(const LaunchOptions& options, const std::string& scene, bool fullscreen) {
    // Declared first so that it is destroyed last, after the renderer and the engine.
    Window window({.title = "Kelvane Driftline", .size = options.Size(), .fullscreen = fullscreen});
    const SystemClock clock;
    Engine engine(clock, {.dataFolder = options.DataFolder(), .seed = std::random_device()()});
    FrameRenderer renderer(Antialiasing::OnHardware);
    Service<AudioOutput>().OpenDevice();
    Service<Device>().urlOpener = Window::OpenInBrowser;
    Service<Credentials>().keyring = DesktopKeyring("Kelvane Driftline account");
    Service<BackendLink>().serverUrl = options.server;
    Scenes::Load(scene);

    DesktopControls keys;
    for (FramePacer pacer; window.PumpEvents() && !Service<Device>().quitRequested; pacer.WaitForNextFrame()) {
        // Comes before the engine's frame, so that the frame sees this turn's touches.
        keys.Update(Window::IsKeyHeld);
        engine.Frame();
        // The loop still goes through the pacer, so a minimised game plays on at its usual rate,
        // undrawn.
        if (window.IsMinimized()) continue;
        const glm::ivec2 size = window.PixelSize();
        renderer.Device().Present(renderer.Draw(size.x, size.y));
        window.Swap();
    }
    engine.Quit();
}

}  // namespace driftline
