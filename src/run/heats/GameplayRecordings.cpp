/*
 * Carries each heat's recording from the recorder to the network. StartRecordings opens it with
 * the heat's first wave, beside the opponent's ghost in multiplayer; EndRecording closes it and
 * raises processRecording; RecordHeat later compresses it into heatRecordings, from which Upload
 * builds the bundle.
 */
#include <algorithm>

#include "run/ghost/PlaybackManager.h"
#include "run/ghost/RecordManager.h"
#include "run/ghost/ReplayBundle.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/spots/LevelInfo.h"
#include "services/network/NetworkManager.h"

namespace driftline {

void GameplayManager::StartRecordings(bool newHeat) {
    // A wave restarted within a heat carries on with the recording under way.
    if (!newHeat || !recorder) return;
    // A pause between heats can cut short the fade that stores the last heat.
    if (processRecording) RecordHeat();
    recorder->InitRecording();

    const GameManager* hub = GameManager::Instance();
    if (!playback || !hub || hub->gameMode != GameMode::MULTIPLAYER) return;
    // nHeat counts finished heats, so it is also the index of the one starting. A heat without an
    // opponent's replay runs without a ghost.
    if (static_cast<size_t>(nHeat) >= hub->opponentReplays.size() || !hub->opponentReplays[nHeat]) return;
    // Posing binds the recording to this heat's ghost, so each heat plays a copy of its own.
    playback->recordingData = std::make_shared<RecordingData>(*hub->opponentReplays[nHeat]);
    playback->InitPlayback();
    playback->Playback();
}

void GameplayManager::EndRecording() {
    if (!recorder || !recorder->isRecording) return;
    recorder->EndRecord();
    processRecording = true;
}

void GameplayManager::RecordHeat() {
    processRecording = false;
    if (!recorder || !recorder->recordingData) return;
    // EndHeat has already raised nHeat: after the second heat it is 2, and the score is at index
    // 1.
    const size_t heat = std::min<size_t>(std::max(nHeat - 1, 0), heatScores.size() - 1);
    heatRecordings.push_back({heatScores[heat], recorder->recordingData->ConvertToBinary()});
}

void GameplayManager::Upload() {
    std::vector<float> scores;
    for (const Recording& heat : heatRecordings) scores.push_back(heat.score);
    float stageScore = 0;
    if (!scores.empty()) {
        // The lowest heat doesn't count: 4, 6.5 and 5 give 11.5. Of equal lowest scores only one
        // is dropped.
        scores.erase(std::ranges::min_element(scores));
        for (float heatScore : scores) stageScore += heatScore;
    }
    GameManager& hub = *GameManager::Instance();
    const int stageNumber = hub.GetCurrentLevelInfo().number;
    if (!(stageScore > GameManager::GetMaxScore(hub.surfSpot, stageNumber))) return;
    GameManager::SetMaxScore(hub.surfSpot, stageNumber, stageScore);

    std::vector<Bytes> heats;
    // The heat whose score was dropped goes along too, since ReplayBundle::Read needs all three.
    for (const Recording& heat : heatRecordings) heats.push_back(heat.recording);
    if (NetworkManager::IsLogged()) {
        NetworkManager::Instance()->ConfirmAndRecordScore(hub.surfSpot, stageNumber, static_cast<int>(stageScore),
                                                          ReplayBundle::Write(heats));
    }
}

}  // namespace driftline
