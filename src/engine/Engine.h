#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Clock.h"

namespace driftline {

struct EngineConfig {
    std::filesystem::path dataFolder;
    uint64_t seed = 0;
};

/// Owns the scene and every service for as long as it lives. There is one at a time.
class Engine {
public:
    /// The clock must outlive the engine.
    Engine(const Clock& clock, const EngineConfig& config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame at the clock's present reading. A DataError comes out of it; other failures are logged. Kept out
    /// of line so that a profiler can count a frame's own work by this one function.
    [[gnu::noinline]] void Frame();
    /// Gives every component its OnQuit. Destroying the engine without it is like pulling the plug.
    void Quit();

private:
    double lastTrim_ = 0;  ///< On the unscaled clock.
};

}  // namespace driftline
