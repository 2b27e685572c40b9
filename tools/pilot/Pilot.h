#pragma once

#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameRenderer.h"

namespace driftline {

struct PilotOptions : LaunchOptions {
    uint64_t seed = 1;
    /// Where pictures go; without it nothing is drawn.
    std::filesystem::path shots;
    Antialiasing antialiasing = Antialiasing::Always;
};

/// The game on a virtual clock, run as fast as it goes. It needs no display, and no OpenGL until it draws.
class Pilot {
public:
    /// Uses a temporary data folder unless the options name one.
    explicit Pilot(PilotOptions options);
    ~Pilot();

    void LoadScene(std::string_view name);
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// The screen as it is now.
    Picture Draw();
    /// Saves the screen as `name`.png, if pictures were asked for.
    void Shoot(std::string_view name);

    LogCapture log;

private:
    PilotOptions options_;
    TemporaryFolder scratch_;
    VirtualClock clock_;
    // In this order, since the context must outlive all that was drawn with it.
    std::optional<Window> window_;
    std::optional<Engine> engine_;
    std::optional<FrameRenderer> renderer_;
};

}  // namespace driftline
