// Reads another player's replay, and plays back whatever it accepts: every heat it holds poses a ghost on a live
// wave, at every sample's time and between them.
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzMain.h"
#include "ocean/WaveGenerator.h"
#include "run/ghost/PlaybackManager.h"
#include "run/ghost/ReplayBundle.h"

using namespace driftline;

namespace {

// The base class is built before these members, so the engine is already running when the
// templates are instantiated.
struct Game : FuzzEngine {
    Ref<WaveGenerator> wave = &*Instantiate(*Assets::Load<Template>("templates/ocean/playable_wave"))
                                    .GetComponentInChildren<WaveGenerator>();
    Ref<PlaybackManager> playback = &*Instantiate(*Assets::Load<Template>("templates/run/ghosts"))
                                        .GetComponentInChildren<PlaybackManager>();
};

// Plays a copy, so the heat that was read stays as it was. InitPlayback must run before Playback,
// and a heat that leaves no recording available ends here.
void PlayBack(Game& game, const RecordingData& heat) {
    PlaybackManager& playback = *game.playback;
    playback.recordingData = std::make_shared<RecordingData>(heat);
    playback.InitPlayback();
    playback.Playback();
    if (!playback.recordingAvailable) return;
    RecordingData& ghost = *playback.recordingData;
    // Loops over a copy of the samples, so that the loop holds even if PlaySurfer changes the
    // ghost's own list.
    for (const RecordingData::SurferEvent& sample : std::vector(ghost.surferEvents)) {
        for (const float playhead : {sample.time, sample.time + 0.01f}) {
            ghost.PlaySurfer(sample.isPhysics, playback.playheadIndexSurfer, playhead, true);
        }
    }
    game.wave->BuildWave();
}

}  // namespace

void FuzzOne(std::span<const std::uint8_t> input) {
    static Game game;
    // A refused bundle gives an empty result, and then nothing is played.
    if (const auto heats = ReplayBundle::Read(input)) {
        for (const auto& heat : *heats) PlayBack(game, *heat);
    }
}
