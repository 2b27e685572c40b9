#pragma once

#include <gmock/gmock.h>

#include "pilot/Hand.h"

namespace driftline {

/// The shipped game on a new install, with a hand to play it. A logged error fails the test unless it is expected.
class PilotTest : public testing::Test {
protected:
    PilotTest() {
        Log::SetPrintedLevel(LogLevel::Off);
        options.dataDir = folder.Path();
        Launch();
    }
    ~PilotTest() override { Quit(); }

    /// Quits, and starts again on the same data folder with no scene loaded.
    void Relaunch() {
        Quit();
        Launch();
    }
    void ExpectErrors() { expectsErrors_ = true; }

    TemporaryFolder folder;
    PilotOptions options;
    std::optional<Pilot> pilot;
    std::optional<Hand> hand;

private:
    void Launch() { hand.emplace(pilot.emplace(options)); }
    void Quit() {
        if (!expectsErrors_) {
            EXPECT_THAT(pilot->log.Errors(), testing::IsEmpty());
        }
        pilot.reset();
    }

    bool expectsErrors_ = false;
};

}  // namespace driftline
