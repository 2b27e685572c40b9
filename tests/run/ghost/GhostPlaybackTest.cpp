/*
 * Races the multiplayer run against made-up recordings and checks the ghost, the opponent's score
 * and the player's own recording. Opponent builds a recording, which a test puts into the hub's
 * opponentReplays with one entry for each heat. RunUntil steps frames until the heat clock or the
 * scene has got far enough, and FinishHeat leads on to the next heat and so to the next entry.
 */
#include "engine/animation/NameHash.h"
#include "engine/canvas/TextLabel.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "run/ghost/PlaybackManager.h"
#include "run/ghost/RecordManager.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/hud/IngameUIManager.h"
#include "run/spots/LevelInfo.h"
#include "run/spots/SurfSpotData.h"
#include "run/RunSceneTest.h"

namespace driftline {
namespace {

/// A multiplayer stage of the shipped run scene, with short heats, raced against a made-up opponent.
class GhostPlaybackTest : public RunSceneTest {
protected:
    static constexpr float kHeatTime = 5;

    GhostPlaybackTest() : RunSceneTest(GameMode::MULTIPLAYER, kHeatTime) { playback = rules->playback; }

    /// Rides along the wave in a riding pose, with two parameters where the playback names five.
    std::shared_ptr<RecordingData> Opponent(const std::string& waveName) const {
        auto recording = std::make_shared<RecordingData>();
        recording->waveName = waveName;
        // Taken from the live water, so that the recorded grid fits the one in the scene.
        recording->wavePointCount = rules->water->nPoints;
        recording->waveSize = {0.32f, 0.33f, 1.1f};
        recording->totalTime = kHeatTime;
        // Thirty samples a second, with waveT falling evenly from 0.47 to about 0.42. Being
        // linear, it can be worked out for any playhead between two samples.
        for (float t = 0; t < kHeatTime; t += 1.0f / 30) {
            RecordingData::SurferEvent sample{.time = t, .waveT = 0.47f - 0.01f * t};
            sample.positionRelativeToCrest = {6, -1.2f, 0};
            sample.stateHash = NameHash("SurfingBlend").value;
            sample.animParams = {0.5f, -0.5f};
            recording->surferEvents.push_back(sample);
        }
        recording->scoreEvents = {{1, Score::Cutback, 70}, {2, Score::Pipe, 300}};
        return recording;
    }

    // Returns whether the condition came true within the frame limit, so a run that gets stuck
    // fails the test and does not hang it. If it holds from the start, no frame is run.
    bool RunUntil(const std::function<bool()>& isDone, int frames = 3000) {
        for (int frame = 0; frame < frames && !isDone(); ++frame) RunFrames();
        return isDone();
    }
    // The order counts: first the heat number rises, then the Next button appears, and only then
    // is the heat continued. A failed ASSERT_TRUE leaves this function only, so the calling test
    // still goes on.
    void FinishHeat() {
        const int heat = rules->nHeat;
        ASSERT_TRUE(RunUntil([&] { return rules->nHeat > heat; }));
        ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("Next") != nullptr; }));
        rules->HeatContinueButtonPressed();
    }

    Ref<PlaybackManager> playback;
};

TEST_F(GhostPlaybackTest, TheGhostRidesTheOpponentsWaveAndGoesAfterAnUnknownOne) {
    const std::string shape = hub->GetCurrentLevelInfo().waveType->name;
    hub->opponentReplays = {Opponent(shape), Opponent("no_such_wave"), Opponent(shape)};
    ASSERT_TRUE(RunUntil([&] { return rules->heatTimeElapsed > 2; }));
    ASSERT_TRUE(playback->ghostObj);
    EXPECT_EQ(rules->water->pointSize, Vector3(0.32f, 0.33f, 1.1f));
    const float shown = rules->water->GetCurveT_Unclamped(playback->targetSurfer->Position().z);
    // The same line as in Opponent: at a playhead of 2 seconds, 0.47 - 0.02 = 0.45.
    EXPECT_NEAR(shown, 0.47f - 0.01f * playback->playhead, 1e-3f);
    EXPECT_EQ(hub->GetOpponentHeatScore(0), 370) << "a tube ride counts";
    // Up to 1.5 seconds only the cutback of second 1 counts. The tube ride of second 2 brings the
    // whole heat to 70 + 300 = 370.
    EXPECT_EQ(hub->GetOpponentHeatScore(0, 1.5f), 70);

    FinishHeat();
    // The clock may still show the finished heat. Without this wait for the reset, the next one
    // could end at once, before the second heat has begun.
    ASSERT_TRUE(RunUntil([&] { return rules->heatTimeElapsed < 1; }));
    ASSERT_TRUE(RunUntil([&] { return rules->heatTimeElapsed > 1; }));
    EXPECT_FALSE(playback->ghostObj);
    EXPECT_FALSE(playback->recordingAvailable);
    EXPECT_EQ(rules->heatRecordings.size(), 1u);
}

// Until the next heat starts, its recording must not show through the finished one's.
TEST_F(GhostPlaybackTest, TheOpponentsRunningScoreEndsAtTheirScoreOfTheHeat) {
    const std::string shape = hub->GetCurrentLevelInfo().waveType->name;
    const auto second = Opponent(shape);
    // Differs from the 70 and 370 of the first heat, so the label tells which recording it shows.
    second->scoreEvents = {{0.5f, Score::Snap, 20}};
    hub->opponentReplays = {Opponent(shape), second};
    const TextLabel& shown = *rules->ui->opponentScoreLabel;
    ASSERT_TRUE(RunUntil([&] { return rules->heatTimeElapsed > 1.5f; }));
    EXPECT_EQ(shown.text, "70");

    ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("Next") != nullptr; }));
    // The first heat is over and the second not yet begun, so the label must stay at the full 370
    // for this whole second.
    RunSeconds(1);
    EXPECT_EQ(shown.text, "370");
    rules->HeatContinueButtonPressed();
    ASSERT_TRUE(RunUntil([&] { return rules->heatTimeElapsed < 1; }));
    ASSERT_TRUE(RunUntil([&] { return rules->heatTimeElapsed > 1; }));
    EXPECT_EQ(shown.text, "20");
}

TEST_F(GhostPlaybackTest, AGhostFadesAtTwoASecondAndTurnsTransparentBelowOne) {
    hub->opponentReplays = {Opponent(hub->GetCurrentLevelInfo().waveType->name)};
    ASSERT_TRUE(RunUntil([&] { return playback->ghostObj && rules->heatTimeElapsed > 0.1f; }));
    playback->isPlayback = false;  // Hand-driven from here.
    const auto alpha = [&] { return playback->ghostMaterials.front()->GetColor("_Color").a; };
    for (const float target : {0.0f, 1.0f}) {
        // At two a second, going from 1 to 0 takes half a second, which is 15 frames of a
        // thirtieth each. The way back to 1 is as long.
        for (int frame = 0; frame < 15; ++frame) {
            playback->SetGhostAlpha(target);
            RunFrames();
        }
        EXPECT_NEAR(alpha(), target, 1e-5f);
        // Alpha 0 must leave the material in queue 3000, and full alpha must bring it back to
        // 2450.
        EXPECT_EQ(playback->ghostMaterials.front()->renderQueue, target < 1 ? 3000 : 2450);
    }
}

TEST_F(GhostPlaybackTest, AWipeoutKeepsTheHeatsOneRecordingOfFrameSamples) {
    ASSERT_TRUE(RunUntil([&] { return rules->heatTimeElapsed > 1; }));
    rules->surfer->Wipeout(WipeoutReason::Normal);
    FinishHeat();
    ASSERT_EQ(rules->heatRecordings.size(), 0u);
    // The recording is not in the list when the heat is continued, but arrives some frames later.
    // Waiting for exactly 1 also fails if the fall and the end of the heat add one each in the
    // same frame.
    ASSERT_TRUE(RunUntil([&] { return rules->heatRecordings.size() == 1; }));
    const auto& samples = rules->recorder->recordingData->surferEvents;
    EXPECT_TRUE(std::ranges::none_of(samples, &RecordingData::SurferEvent::isPhysics));
}

}  // namespace
}  // namespace driftline
