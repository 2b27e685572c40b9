/*
 * Runs the engine frame by frame on a virtual clock and draws only on request. The other ways of
 * running all come down to RunFrames, which keeps the order of hook, clock, engine, sound and
 * hook. The window and renderer are made at the first drawing, so a session without pictures needs
 * neither.
 */
#include "pilot/Pilot.h"

#include <chrono>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "services/network/BackendLink.h"

namespace driftline {

// `log` is declared before `options_`, so keptLog is read before the options are moved from.
Pilot::Pilot(PilotOptions options) : log(options.keptLog), options_(std::move(options)) {
    if (options_.dataDir.empty()) options_.dataDir = scratch_.Path();
    engine_.emplace(clock_, EngineConfig{options_.DataFolder(), options_.seed});
    Screen::SetWindowSize(options_.Size());
    Service<BackendLink>().serverUrl = options_.server;
    // Frames then wait for the service's answers, which would otherwise lag behind a clock that
    // outruns real time.
    Service<BackendLink>().lockstep = true;
    if (!options_.audio.empty()) recorder_.emplace(options_.audio);
}

Pilot::~Pilot() {
    recorder_.reset();
    engine_->Quit();
}

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void Pilot::LoadScene(std::string_view name) {
    Scenes::Load(name);
    RunFrames();
}

void Pilot::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (beforeFrame) beforeFrame();
        ++frames_;
        clock_.Advance(1.0 / Time::TargetFrameRate());
        const std::string scene = Scenes::CurrentName();
        const auto start = std::chrono::steady_clock::now();
        const double waitedBefore = Service<BackendLink>().LockstepWaitSeconds();
        engine_->Frame();
        // A frame of 20 ms in which the lockstep wait grew by 15 ms counts as 5 ms.
        lastFrameSeconds = SecondsSince(start) - (Service<BackendLink>().LockstepWaitSeconds() - waitedBefore);
        if (recorder_) recorder_->Listen(1.0 / Time::TargetFrameRate());
        if (afterFrame) afterFrame();
        // The frame that changes scenes builds the new one at its end, and afterFrame may draw it.
        if (Scenes::CurrentName() != scene) lastLoadSeconds = SecondsSince(start);
    }
}

// Rounds up to whole frames: 0.21 s at 60 frames a second is 12.6, so 13 run. Zero or less runs
// none.
void Pilot::RunSeconds(float seconds) {
    for (const double end = clock_.Seconds() + seconds; clock_.Seconds() < end;) RunFrames();
}

bool Pilot::TryUntil(const std::function<bool()>& reached, float patience) {
    // The condition is tested before the first frame and again before giving up, so a patience of
    // 0 still allows one test.
    for (const double end = Seconds() + patience; !reached(); RunFrames()) {
        if (Seconds() >= end) return false;
    }
    return true;
}

void Pilot::RunUntil(const std::function<bool()>& reached, std::string_view awaited, float patience) {
    if (TryUntil(reached, patience)) return;
    // Taken before the throw, while the screen still shows where the game stopped.
    Shoot("stuck");
    throw Stuck(fmt::format("stuck in {}: waited {} s for {}", Scenes::CurrentName(), patience, awaited));
}

FrameRenderer& Pilot::Renderer() {
    // The window comes first, since the renderer needs its OpenGL context.
    if (!window_) window_.emplace(Window::Options{.offscreen = true});
    if (!renderer_) renderer_.emplace(options_.antialiasing);
    return *renderer_;
}

Picture Pilot::Draw() {
    const glm::ivec2 size = Screen::WindowSize();
    return Renderer().Device().Read(Renderer().Draw(size.x, size.y));
}

int Pilot::Render() {
    const glm::ivec2 size = Screen::WindowSize();
    Renderer().Draw(size.x, size.y);
    Renderer().Device().Finish();
    return Renderer().Device().TakeDrawCalls();
}

void Pilot::Shoot(std::string_view name) {
    if (options_.shots.empty()) return;
    std::filesystem::create_directories(options_.shots);
    Draw().SavePng(options_.shots / fmt::format("{}.png", name));
}

}  // namespace driftline
