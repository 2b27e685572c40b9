#pragma once

#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/spots/SurfSpotData.h"
#include "surfer/RideTest.h"

namespace driftline {

/// The shipped run scene in a mode, with heats short enough for a test. Its end leads to an empty menu scene.
class RunSceneTest : public RideTest {
protected:
    RunSceneTest(GameMode mode, float heatTime) {
        WriteAsset("scenes/MenuScene.json", R"({"objects": []})");
        LoadScene("GameplayScene");
        hub = GameManager::Instance();
        hub->gameMode = mode;
        hub->GetSurfSpotData()->heatTime = heatTime;
        rules = GameplayManager::Instance();
    }

    Ref<GameManager> hub;
    Ref<GameplayManager> rules;
};

}  // namespace driftline
