#pragma once

#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameRenderer.h"
#include "pilot/AudioRecorder.h"

namespace driftline {

struct PilotOptions : LaunchOptions {
    uint64_t seed = 1;
    /// Where pictures go; without it nothing is drawn.
    std::filesystem::path shots;
    /// Where what the game plays goes, as a WAV file; without it the game is silent.
    std::filesystem::path audio;
    Antialiasing antialiasing = Antialiasing::Always;
    /// The least level that the pilot's log keeps. A long session logs thousands of lines, which would otherwise be
    /// counted as the game's memory.
    LogLevel keptLog = LogLevel::Trace;
};

/// The game did not get to where a player could expect it to.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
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
    /// Runs frames until `reached` holds, for at most `patience` seconds.
    bool TryUntil(const std::function<bool()>& reached, float patience);
    /// The same, but throws Stuck, naming what was `awaited`.
    void RunUntil(const std::function<bool()>& reached, std::string_view awaited, float patience = 30);

    double Seconds() const { return clock_.Seconds(); }
    int Frames() const { return frames_; }
    const PilotOptions& Options() const { return options_; }

    /// The screen as it is now.
    Picture Draw();
    /// What a camera last drew into `texture`.
    Picture Read(const RenderTexture& texture) { return Renderer().Device().Read(texture); }
    /// Draws the screen and waits for it, without reading it back. Returns the number of draw calls.
    int Render();
    /// Saves the screen as `name`.png, if pictures were asked for.
    void Shoot(std::string_view name);

    LogCapture log;
    /// Optional. It may touch the screen but must not run frames.
    std::function<void()> beforeFrame;
    /// Optional, after each frame. It may draw but must not run frames.
    std::function<void()> afterFrame;
    /// Real seconds that the engine took over the last frame, less its wait for the service's answers in lockstep, and
    /// over the frame that last changed scenes with what afterFrame did after it.
    double lastFrameSeconds = 0;
    double lastLoadSeconds = 0;

private:
    FrameRenderer& Renderer();

    PilotOptions options_;
    TemporaryFolder scratch_;
    VirtualClock clock_;
    int frames_ = 0;
    // In this order, since the context must outlive all that was drawn with it.
    std::optional<Window> window_;
    std::optional<Engine> engine_;
    std::optional<FrameRenderer> renderer_;
    std::optional<AudioRecorder> recorder_;
};

}  // namespace driftline
