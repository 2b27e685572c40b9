/*
 * Turns the command line into one call of a command and prints its report as JSON. Parsing only
 * fills option structs and stores a function in `command`; the game starts afterwards, in Run,
 * once all the arguments are known to be well formed. The stored functions refer to locals of
 * main, which outlive them because Run is called before main returns. The exit code is 0 for
 * success, 1 for a failure or a logged error, and 2 for bad arguments.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pilot/Commands.h"

using namespace driftline;

namespace {

using Command = std::function<Report(Pilot&)>;

// These belong to the app and not to one subcommand. The size is checked while parsing, so a
// malformed one ends the program before a Pilot exists.
void AddOptions(CLI::App& app, PilotOptions& options) {
    app.set_version_flag("--version", DRIFTLINE_VERSION);
    app.add_option("--data-dir", options.dataDir, "The data folder; a temporary one by default")->option_text("DIR");
    app.add_option("--server", options.server, "An online service to use instead of the built-in one")
        ->option_text("URL");
    app.add_option("--seed", options.seed, "The seed of the game's random numbers")->option_text("N");
    app.add_option("--size", options.size, "The screen's size")->option_text("WxH")->check(LaunchOptions::CheckSize);
    app.add_option("--shots", options.shots, "Save pictures here")->option_text("DIR");
    app.add_option("--audio", options.audio, "Record the sound as a WAV file")->option_text("FILE");
}

int Run(const Command& command, const PilotOptions& options, bool verbose) {
    try {
        // Set before the Pilot is built, so that it also governs what the launch prints.
        Log::SetPrintedLevel(verbose ? LogLevel::Info : LogLevel::Warning);
        Pilot pilot(options);
        // Nothing is written until the command has returned, so one that throws leaves no partial
        // JSON on the standard output.
        std::cout << DataNode{command(pilot)}.ToJson() << '\n';
        // The report is printed even when the game logged errors; only the exit code tells of
        // them.
        return pilot.log.Errors().empty() ? 0 : 1;
    } catch (const BadArgument& error) {
        std::cerr << "driftline-pilot: " << error.what() << '\n';
        // BadArgument derives from std::exception, so its handler must stay above the general one,
        // or a refused argument would end with 1 instead of 2.
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "driftline-pilot: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    PilotOptions options;
    options.keptLog = LogLevel::Error;  // All that a command asks of the log.
    Command command;
    CLI::App app("Plays Kelvane Driftline for tests, benchmarks and pictures");
    // Exactly one subcommand must be given. Subcommands inherit fallthrough when they are added,
    // so this comes before them; it lets the shared options follow the subcommand, as in "tour
    // --seed 5".
    app.require_subcommand(1)->fallthrough();
    AddOptions(app, options);
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Print the game's whole log, not only its warnings and errors");

    app.add_subcommand("looks", "Picture each look and each clip")->callback([&] { command = ShowLooks; });

    std::vector<std::string> widgets;
    int stars = 0;
    CLI::App* showMenu = app.add_subcommand("menu", "Tap widgets from the main menu on, and picture each step");
    // A positional list: the names reach ShowMenu in the order typed, and it is empty when none is
    // given.
    showMenu->add_option("widgets", widgets, "Such as OptionsButton, or EmailField=kai@example.com to type");
    showMenu->add_option("--stars", stars, "Pretend to have this many")->check(CLI::NonNegativeNumber);
    showMenu->callback([&] { command = [&](Pilot& pilot) { return ShowMenu(pilot, widgets, stars); }; });

    app.add_subcommand("tour", "Launch for the first time, then visit every screen by taps")->callback([&] {
        command = RunTour;
    });

    MonkeyOptions monkeyOptions;
    CLI::App* monkey = app.add_subcommand("monkey", "Touch at random, and stop at an error or a dead end");
    // Zero is refused here, whereas --stars below accepts it, as the value that keeps the earned
    // stars.
    monkey->add_option("--minutes", monkeyOptions.minutes, "Of game time")->check(CLI::PositiveNumber);
    monkey->add_option("--stars", monkeyOptions.stars, "Pretend to have this many")->check(CLI::NonNegativeNumber);
    monkey->add_option("--faults", monkeyOptions.faults, "Share of the service's requests that fail, are lost or are late")
        ->check(CLI::Range(0.0, 1.0));
    monkey->callback([&] { command = [&](Pilot& pilot) { return RunMonkey(pilot, monkeyOptions); }; });

    std::string scene;
    float seconds = 1;
    CLI::App* showScene = app.add_subcommand("scene", "Play any scene and picture it");
    showScene->add_option("name", scene, "Such as dev/lit")->required();
    // Zero is allowed. Without the option the scene plays for 1 s.
    showScene->add_option("--seconds", seconds, "How long to play it first")->check(CLI::NonNegativeNumber);
    showScene->callback([&] { command = [&](Pilot& pilot) { return ShowScene(pilot, scene, seconds); }; });
    CareerOptions career;
    CLI::App* careerCommand = app.add_subcommand("career", "Play from a new install to the last star");
    careerCommand->add_option("--skill", career.skill, "0 never touches the wave, 1 rides best")->check(CLI::Range(0.0, 1.0));
    careerCommand->add_option("--spots", career.spots, "Play only this many spots")->check(CLI::PositiveNumber);
    careerCommand->add_option("--attempts", career.attempts, "Most rides of a stage")->check(CLI::PositiveNumber);
    careerCommand->callback([&] { command = [&](Pilot& pilot) { return PlayCareer(pilot, career); }; });

    bool everyStage = false;
    CLI::App* spots = app.add_subcommand("spots", "Picture every spot in the menus and in a ride");
    spots->add_flag("--every-stage", everyStage, "Ride each stage, not only the first");
    spots->callback([&] { command = [&](Pilot& pilot) { return ShowSpots(pilot, everyStage); }; });
    // Shared by the ride and bench subcommands. They can't disturb each other's values, since only
    // one subcommand is accepted per launch.
    RideOptions ride;
    // The names that --mode accepts in any case: "Career" becomes GameMode::CAREER, and a name
    // that isn't here is a parse error, which ends with 2.
    const std::map<std::string, GameMode> modes{
        {"career", GameMode::CAREER}, {"quick", GameMode::QUICK_SURF}, {"multiplayer", GameMode::MULTIPLAYER}};
    CLI::App* rideCommand = app.add_subcommand("ride", "Play a stage's three heats through touches");
    rideCommand->add_option("--spot", ride.spot, "Such as \"Snapper Rocks\"")->option_text("NAME")->required();
    rideCommand->add_option("--stage", ride.stage, "From 1")->option_text("N")->required();
    // default_str changes only the help text. The real default is the one in RideOptions, so the
    // two must be changed together.
    rideCommand->add_option("--mode", ride.mode, "career, quick or multiplayer")
        ->transform(CLI::CheckedTransformer(modes, CLI::ignore_case))
        ->default_str("quick");
    rideCommand->add_option("--skill", ride.skill, "0 never touches the wave, 1 rides best")->check(CLI::Range(0.0, 1.0));
    rideCommand->add_option("--bundle", ride.bundle, "Write the stage's recordings here, as they are uploaded")->option_text("FILE");
    rideCommand->callback([&] { command = [&](Pilot& pilot) { return Ride(pilot, ride); }; });

    BenchOptions benchOptions;
    CLI::App* bench = app.add_subcommand("bench", "Time a drawn ride, after a warm-up, and the menus after it");
    // Neither the spot nor the stage is required here, unlike in ride: without them the bench
    // rides stage 1 of Snapper Rocks, from RideOptions. The length of the menu timing has no
    // option and stays at 5 s.
    bench->add_option("--spot", ride.spot, "Such as \"Teahupoo\"")->option_text("NAME");
    bench->add_option("--stage", ride.stage, "From 1")->option_text("N");
    bench->add_option("--mode", ride.mode, "career, quick or multiplayer (with a ghost)")
        ->transform(CLI::CheckedTransformer(modes, CLI::ignore_case))
        ->default_str("quick");
    bench->add_option("--seconds", benchOptions.seconds, "Of measured game time")->check(CLI::PositiveNumber);
    bench->add_option("--stages", benchOptions.stages, "Ride this many stages in a row, for the memory")
        ->check(CLI::PositiveNumber);
    bench->add_flag("--same-stage", benchOptions.sameStage, "Ride the one stage each time, so that nothing new opens");
    // Callbacks run during the parse, so this change to the shared options is in place when Run
    // copies them into the Pilot.
    bench->callback([&] {
        // As the game's window draws: multisampling only on a graphics card.
        options.antialiasing = Antialiasing::OnHardware;
        command = [&](Pilot& pilot) { return Bench(pilot, ride, benchOptions); };
    });

    app.add_subcommand("status", "Report the account, its stars and coins")->callback([&] { command = ShowStatus; });
    app.add_subcommand("waves", "Picture every wave shape")->callback([&] { command = ShowWaves; });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help or the version also arrives here as a ParseError, for which exit prints
        // the text and returns 0. The library's various codes for real errors all become 2.
        return app.exit(error) == 0 ? 0 : 2;
    }
    return Run(command, options, verbose);
}
