#include "backend/service/OnlineService.h"
#include "backend/service/http/HttpServer.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/TextLabel.h"
#include "engine/platform/Device.h"
#include "ocean/WaveGenerator.h"
#include "pilot/Commands.h"
#include "pilot/PilotTest.h"
#include "run/ghost/PlaybackManager.h"
#include "run/ghost/ReplayBundle.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/hud/EndgamePanel.h"
#include "run/hud/IngameUIManager.h"
#include "run/spots/SurfSpotData.h"
#include "services/network/NetworkManager.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

constexpr float kShortHeat = 12;

/// How far the ghost stood from where the recording had the opponent, on the wave as it was then.
struct GhostWatch {
    std::vector<std::shared_ptr<const RecordingData>> opponent;  ///< As the opponent wrote it, not as downloaded.
    float farthest = 0;
    int posesChecked = 0;
    float lastPlayhead = -1, lastPosedAt = -1;
    std::string winnerTitle;
    int raceResultFrames = 0;
    bool plateOverRaceResult = false;  ///< The race's result reaches up over the opponent's plate.

    void Check() {
        const GameplayManager* run = GameplayManager::Instance();
        const PlaybackManager* playback = run ? run->playback.Get() : nullptr;
        if (!playback) return;
        if (const EndgamePanel* stage = run->ui->endGamePanel; stage->p1WinLoseTitle) {
            winnerTitle = stage->p1WinLoseTitle->text;
        }
        if (run->nHeat == kHeatsPerStage && run->IsHeatOver()) {
            ++raceResultFrames;
            plateOverRaceResult = plateOverRaceResult || run->ui->opponentDataContainer->IsActiveSelf();
        }
        // A frame poses at the playhead of the frame before, and blends only when that is later than the last one.
        const float posedAt = std::exchange(lastPlayhead, playback->playhead);
        const bool blended = posedAt > std::exchange(lastPosedAt, posedAt);
        const bool isRacing = playback->recordingAvailable && playback->isPlayback && run->nHeat < kHeatsPerStage;
        if (!isRacing || !blended || posedAt <= 0) return;
        const auto& samples = opponent.at(run->nHeat)->surferEvents;
        const auto next = std::ranges::find_if(samples, [&](const auto& sample) { return sample.time > posedAt; });
        if (next == samples.begin() || next == samples.end()) return;
        const auto& prev = *(next - 1);
        const float c = (posedAt - prev.time) / (next->time - prev.time);
        const WaveGenerator& wave = *run->water;
        const float t = std::lerp(prev.waveT, next->waveT, c);
        Vector3 where = glm::mix(wave.GetCrest(prev.waveT) + prev.positionRelativeToCrest,
                                 wave.GetCrest(next->waveT) + next->positionRelativeToCrest, c);
        where.z = wave.GetZ(t);
        farthest = std::max(farthest, glm::distance(where, playback->targetSurfer->Position()));
        ++posesChecked;
    }
};

/// Two installs and one service: the first rides a multiplayer stage, and the second races the first one's ghost.
class GhostRaceTest : public PilotTest {
protected:
    GhostRaceTest() {
        backend::Settings settings{.database = folder.Path() / "server.db", .cheapPasswordHashes = true};
        settings.catalogue = backend::LoadCatalogue(Device::AssetFolder());
        settings.catalogue.rivals.clear();  // So that nobody but the first rider can be matched.
        server.emplace(service.emplace(settings), backend::Endpoint{});
        options.server = server->Url();
        InstallAt("A");
    }

    void InstallAt(const char* device) {
        options.dataDir = folder.Path() / device;
        Relaunch();
    }
    /// Keeps the heats short, whenever the spot is loaded.
    static void ShortenHeats() {
        const GameManager* hub = GameManager::Instance();
        if (const AssetRef<SurfSpotData> spot = hub ? hub->GetSurfSpotData() : nullptr) spot->heatTime = kShortHeat;
    }
    Report RideMultiplayer(const std::filesystem::path& bundle) {
        return Ride(*pilot, {.spot = "Snapper Rocks", .stage = 1, .mode = GameMode::MULTIPLAYER, .skill = 0.9f,
                             .bundle = bundle});
    }
    static double Number(const Report& report, const char* key) { return *report.at(key).As<double>(); }

    std::optional<backend::OnlineService> service;
    std::optional<backend::HttpServer> server;
};

TEST_F(GhostRaceTest, TheSecondPlayerRacesTheFirstOnesNamedGhostOnItsLineAndIsToldTheWinner) {
    ExpectErrors();  // The first rider's lobby finds nobody, and says so.
    const std::filesystem::path bundle = folder.Path() / "a.replay";
    pilot->afterFrame = ShortenHeats;
    const Report first = RideMultiplayer(bundle);
    const std::string name = NetworkManager::Instance()->displayName;
    const std::string look = GameManager::Instance()->PlayerPrefs()->GetDNA();
    ASSERT_TRUE(first.at("opponent").IsNull());

    GhostWatch watch;
    watch.opponent = *ReplayBundle::Read(*Service<Files>().Read(bundle));
    InstallAt("B");
    pilot->afterFrame = [&watch] {
        ShortenHeats();
        watch.Check();
    };
    const Report second = RideMultiplayer({});
    pilot->afterFrame = {};

    ASSERT_TRUE(second.at("opponent").As<std::string>());
    EXPECT_EQ(*second.at("opponent").As<std::string>(), name);
    EXPECT_EQ(GameManager::Instance()->opponentPrefs.GetDNA(), look);
    EXPECT_LT(Number(second, "gameSeconds"), 200) << "the heats were not short";
    EXPECT_GT(watch.posesChecked, 100);
    EXPECT_LT(watch.farthest, 0.05f);
    EXPECT_FLOAT_EQ(GameManager::Instance()->GetOpponentsFinalScore(), Number(first, "total"));
    EXPECT_EQ(watch.winnerTitle, Number(second, "total") > Number(first, "total") ? "Winner!" : "Loser");
    EXPECT_GT(watch.raceResultFrames, 0);
    EXPECT_FALSE(watch.plateOverRaceResult);
}

}  // namespace
}  // namespace driftline
