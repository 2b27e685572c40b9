#include "services/network/NetworkManager.h"

#include "backend/protocol/Wire.h"
#include "backend/service/OnlineService.h"
#include "backend/service/http/HttpServer.h"
#include "engine/platform/Device.h"
#include "framework/save/SaveSystem.h"
#include "frontend/gear/GearGroupData.h"
#include "run/hub/GameManager.h"
#include "services/network/BackendLink.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using backend::ErrorCode;

/// The real hub, save system and manager against a server on loopback.
class NetworkManagerTest : public EngineTest {
protected:
    NetworkManagerTest() {
        backend::Settings settings{.database = folder.Path() / "server.db", .cheapPasswordHashes = true};
        settings.catalogue = {.gameToken = "kelvane-driftline", .purchases = {{"Tee", {100, 0, {"Item-Tee"}}}}, .spotBoards = {{"jbay", {"J_BAY_1"}}}};
        server.emplace(service.emplace(settings), backend::Endpoint{});
    }
    ~NetworkManagerTest() override { engine.reset(); }

    void Launch(const std::string& device) {
        Restart();
        Service<Device>().dataFolder = folder.Path() / device;
        Service<BackendLink>().serverUrl = server->Url();
        Service<BackendLink>().lockstep = true;
        Service<BackendLink>().Client().injectFault = [this](const backend::Request& request) {
            const auto fault = faults.find(std::string(backend::OperationOf(request)));
            return fault == faults.end() ? backend::Fault{} : fault->second;
        };
        WriteAsset("data/test_gear.json", R"({"defaultMale": {}, "defaultFemale": {}, "shirts": [{"gearName": "Tee", "price": 5}]})");
        WriteAsset("scenes/BootScene.json", R"({"objects": []})");
        WriteAsset("scenes/TestMenu.json", R"({"objects": [{"SaveSystem": {"loadOnStart": true}},
            {"template": "templates/managers/network_manager"}, {"GameManager": {"gearData": "data/test_gear",
            "spotsData": {"surfSpots": {"J'Bay": {"spotName": "J'Bay", "levels": [{"number": 1}]}}}}}]})");
        LoadScene("TestMenu");
        Settle();
    }

    void Settle() { RunFrames(15); }
    void RegisterWithAStarCoinsAndATee() {
        Launch("home");
        Hub().spotStates[0].levelStates[0].levelStars[0] = true;
        Hub().isMale = false;
        Network().AddCoins(250, true, nullptr);
        Network().PurchaseItem("Tee", nullptr, false);
        Network().UpgradeAnonymousUserWithEmail("Kai the Great", "Kai@Example.com", "barrel-9");
        Settle();
    }
    void SignIn() {
        Network().LoginEmail("KAI@example.com", "barrel-9");
        Settle();
    }
    static GameManager& Hub() { return *GameManager::Instance(); }
    static NetworkManager& Network() { return *NetworkManager::Instance(); }

    std::optional<backend::OnlineService> service;
    std::optional<backend::HttpServer> server;
    std::map<std::string, backend::Fault> faults;
};

TEST_F(NetworkManagerTest, APlayerSignsInElsewhereFindsEverythingAndLogsOut) {
    RegisterWithAStarCoinsAndATee();
    Launch("away");
    EXPECT_TRUE(Network().displayName.starts_with("Surfer-"));
    SignIn();
    EXPECT_EQ(Network().displayName, "Kai-the-Great");
    EXPECT_EQ(Hub().PlayerStars(), 1);
    EXPECT_EQ(GameManager::GetCoins(), 150);
    EXPECT_TRUE(GameManager::HasItem("Tee"));
    EXPECT_FALSE(Hub().isMale);

    Network().Logout();
    Settle();
    LoadScene("TestMenu");
    Settle();
    EXPECT_TRUE(NetworkManager::IsLogged());
    EXPECT_EQ(Network().email, "");
    EXPECT_EQ(Hub().PlayerStars() + GameManager::GetCoins(), 0);
    EXPECT_FALSE(GameManager::HasItem("Tee"));
}

TEST_F(NetworkManagerTest, AFailedDownloadNeverCostsTheCloudCopy) {
    ExpectErrors();
    RegisterWithAStarCoinsAndATee();
    Launch("away");
    faults["GetAttachment"] = {ErrorCode::UnexpectedError};
    SignIn();
    RunSeconds(20);
    EXPECT_EQ(Network().networkState, NetworkState::DownloadError_Unknown);
    EXPECT_FALSE(SaveSystem::GetLastSaveBinary());

    Launch("away");
    faults.clear();
    RunSeconds(31);
    EXPECT_TRUE(NetworkManager::IsLogged());
    EXPECT_EQ(Hub().PlayerStars(), 1);
}

TEST_F(NetworkManagerTest, QueuedCoinsArriveExactlyOnce) {
    ExpectErrors();
    RegisterWithAStarCoinsAndATee();
    faults["AddCurrencyBalance"] = {ErrorCode::NoConnection, true};
    Network().AddCoins(7, true, nullptr);
    Settle();

    faults = {{"LogInWithEmail", {ErrorCode::NoConnection}}};
    Launch("home");
    EXPECT_TRUE(NetworkManager::IsPlayingOffline());
    EXPECT_TRUE(GameManager::HasItem("Tee"));
    Network().AddCoins(30, true, nullptr);
    faults.clear();
    RunSeconds(31);
    EXPECT_EQ(GameManager::GetCoins(), 187);
    Launch("home");
    EXPECT_EQ(GameManager::GetCoins(), 187);
}

TEST_F(NetworkManagerTest, EachBrokenStepOfALoginIsReported) {
    ExpectErrors();
    using enum NetworkState;
    const std::tuple<const char*, int, NetworkState> cases[] = {
        {"CreatePlayer", 2007, Register_EmailExists}, {"LogInWithId", 1007, LoginError_BadCredentials},
        {"LogInWithId", -2, NoNetwork}, {"LogInWithId", 1008, Register_Unknown},
        {"GetPlayerDetails", 1, LoginError_Unknown}, {"GetPurchaseDefinitions", 1, CantRetrieveVP},
        {"GetCurrencyBalance", 1, CantRetrieveCurrency}, {"GetInventory", 1, CantRetrieveInventory}};
    for (const auto& [operation, code, state] : cases) {
        faults = {{operation, {ErrorCode{code}}}};
        Launch("home");
        EXPECT_EQ(Network().networkState, state) << operation << code;
    }
}

TEST_F(NetworkManagerTest, AnUploadedRunBecomesAnOpponentUntilItsReplayFails) {
    ExpectErrors();
    Launch("home");
    const Bytes bundle{1, 2, 3};
    Network().ConfirmAndRecordScore(SurfSpot::J_BAY, 1, 2700, bundle);
    Settle();
    Network().ConfirmAndRecordScore(SurfSpot::J_BAY, 1, 2700, Bytes{9});
    Network().UpdateAllLeaderboardRanks();
    Settle();
    EXPECT_EQ(Network().networkState, NetworkState::UploadError_ScoreDesync);
    EXPECT_EQ(Network().GetLeaderboardRank("J'Bay", 0).score, 2700);
    EXPECT_EQ(Network().GetLeaderboardRank("J'Bay", 1).score, -1);
    EXPECT_EQ(Network().GetLeaderboardRankForLevel("J'Bay"), Network().GetLeaderboardRankForLevel("jbay"));
    EXPECT_EQ(Network().GetLeaderboardRankForLevel("J'Bay")->size(), 1u);
    EXPECT_TRUE(Network().GetLeaderboardRankForLevel("Snapper Rocks")->empty());
    EXPECT_EQ(Network().GetLeaderboardRankForLevel("Nowhere"), nullptr);

    Launch("away");
    std::string opponent;
    bool downloaded = true;
    const NetworkManager::MatchCallback onMatch{&Hub(), [&](bool, std::string id, std::string, float) { opponent = id; }};
    const NetworkManager::ReplayCallback onReplay{&Hub(), [&](bool ok, NetworkManager::Recordings recordings) {
        downloaded = ok || !recordings.empty();
    }};
    Network().FindMatch(onMatch);
    Settle();
    Network().DownloadReplay(opponent, onReplay);
    Settle();
    EXPECT_FALSE(downloaded);
    EXPECT_EQ(Network().networkState, NetworkState::MatchmakingError_BadData);
    Network().FindMatch(onMatch);
    Settle();
    EXPECT_EQ(opponent, "");
}

}  // namespace
}  // namespace driftline
