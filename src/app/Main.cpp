/*
 * Reads the command line into launch options, a starting scene and a fullscreen flag, and passes
 * all three to `PlayInWindow`. The exit status is 2 for bad arguments and 1 for an exception after
 * parsing.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

int main(int argc, char** argv) {
    using namespace driftline;
    LaunchOptions options{.dataDir = Device::DefaultDataFolder()};
    std::string scene = "BootScene";
    bool fullscreen = false;

    CLI::App app("Kelvane Driftline, a touch surfing game");
    app.set_version_flag("--version", DRIFTLINE_VERSION);
    app.add_option("--data-dir", options.dataDir, "Where progress is kept")->option_text("DIR");
    app.add_option("--server", options.server, "An online service to use instead of the built-in one")
        ->option_text("URL");
    // The check runs while parsing, so `LaunchOptions::Size`, which unwraps the parsed size
    // untested, is only reached with a usable text.
    app.add_option("--size", options.size, "The window's size")->option_text("WxH")->check(LaunchOptions::CheckSize);
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    app.add_option("--scene", scene, "Start in this scene, for development")->option_text("NAME");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `--help` and `--version` arrive here as parse errors too; `exit` prints their text and
        // returns 0.
        return app.exit(error) == 0 ? 0 : 2;
    }

    try {
        Log::SetPrintedLevel(LogLevel::Warning);
        PlayInWindow(options, scene, fullscreen);
    } catch (const std::exception& error) {
        std::cerr << "driftline: " << error.what() << '\n';
        return 1;
    }
}
