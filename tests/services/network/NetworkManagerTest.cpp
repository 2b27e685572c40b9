/*
 * Runs the real network manager, hub and save system against a server on loopback, and checks
 * accounts, coins, purchases, leaderboards and replays, along with the way failures are told and
 * retried. Launch plays the part of starting the game on a named device, and the server lives on
 * between launches, so a test can leave a device and sign in on another. A hook in the client
 * counts requests and answers them with the faults a test has planned. HeardEvents collects what
 * the menus would be told. After each action a test lets frames pass before it looks at the
 * result.
 */
#include "services/network/NetworkManager.h"

#include "backend/protocol/Wire.h"
#include "backend/service/OnlineService.h"
#include "backend/service/http/HttpServer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/save/SaveSystem.h"
#include "frontend/gear/GearGroupData.h"
#include "run/hub/GameManager.h"
#include "services/network/BackendLink.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using backend::ErrorCode;
using enum NetworkState;
using Heard = UINetworkEvent;

/// Stands in the menus' place, to hear what they would be told.
class HeardEvents : public Component, public UINetworkEventConsumer {
public:
    // Needs the manager to exist already, which is why the test scene lists this component after
    // the manager's template.
    void OnCreate() override { NetworkManager::Instance()->registrationWizard = Object(); }
    void HandleNetworkEvent(UINetworkEvent event) override { heard.push_back(event); }

    // Static, so tests can read it without looking up the component. It outlives scenes for the
    // same reason, and Launch empties it.
    static inline std::vector<UINetworkEvent> heard;
    REFLECT(HeardEvents)
};
REGISTER_COMPONENT(HeardEvents)

/// The real hub, save system and manager against a server on loopback.
class NetworkManagerTest : public EngineTest {
protected:
    NetworkManagerTest() {
        backend::Settings settings{.database = folder.Path() / "server.db", .cheapPasswordHashes = true};
        // The first number is the price charged in coins. Tee grants an item under a different id,
        // so code that mixes up purchase names and item ids is found out.
        settings.catalogue = {.gameToken = "kelvane-driftline",
                              .purchases = {{"Tee", {100, 0, {"Item-Tee"}}}, {"Vest", {1000, 0, {"Vest"}}}, {"Cap", {50, 0, {"Cap"}}}},
                              .spotBoards = {{"jbay", {"J_BAY_1"}}}};
        // Throws before it stores anything, so mails holds just the messages that went out.
        settings.mailer = [this](const backend::Mail& mail) {
            if (!mailWorks) throw std::runtime_error("no way to send mail");
            mails.push_back(mail);
        };
        // The server uses the service, so the service is made first. As members they are destroyed
        // in the opposite order, which stops the server before the service goes.
        server.emplace(service.emplace(settings), backend::Endpoint{});
    }
    // The engine has to go first. Its client's hook uses faults and sent, and its requests go to
    // the server; these members would be gone by the time the base class released the engine.
    ~NetworkManagerTest() override { engine.reset(); }

    // Starts the game anew on the named device. The name selects the data folder, so repeating a
    // name continues with what that device stored, while a new name begins with an empty folder.
    // Restart comes before the settings, which have to reach the new engine. Faults and request
    // counts carry over, so a fault planned before the call already strikes the login.
    void Launch(const std::string& device) {
        Restart();
        Service<Device>().dataFolder = folder.Path() / device;
        Service<BackendLink>().serverUrl = server->Url();
        Service<BackendLink>().lockstep = true;
        HeardEvents::heard.clear();
        Service<BackendLink>().Client().injectFault = [this](const backend::Request& request) {
            // Counted before the fault is looked up, so failed requests are in the totals as well.
            ++sent[std::string(backend::OperationOf(request))];
            const auto fault = faults.find(std::string(backend::OperationOf(request)));
            // An empty fault lets the request through to the server.
            return fault == faults.end() ? backend::Fault{} : fault->second;
        };
        // These prices differ from the server's on purpose of the checks below: coin totals come
        // out right only when the server's price is charged.
        WriteAsset("data/test_gear.json", R"({"defaultMale": {}, "defaultFemale": {}, "shirts": [
            {"gearName": "Tee", "price": 5}, {"gearName": "Vest", "price": 5}, {"gearName": "Cap", "price": 5}]})");
        WriteAsset("scenes/BootScene.json", R"({"objects": []})");
        WriteAsset("scenes/TestMenu.json", R"({"objects": [{"SaveSystem": {"loadOnStart": true}},
            {"template": "templates/managers/network_manager"}, {"HeardEvents": {}}, {"GameManager": {"gearData": "data/test_gear",
            "spotsData": {"surfSpots": {"J'Bay": {"spotName": "J'Bay", "levels": [{"number": 1}]}}}}}]})");
        LoadScene("TestMenu");
        Settle();
    }

    // Enough frames for the chain of requests behind a login or a purchase to finish.
    void Settle() { RunFrames(15); }
    // Leaves an account on the server with one star, the Tee and 250 - 100 = 150 coins. Several
    // tests build their totals on that 150.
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
        // The address is written in a different case from the one registered, so signing in must
        // not depend on it.
        Network().LoginEmail("KAI@example.com", "barrel-9");
        Settle();
    }
    static GameManager& Hub() { return *GameManager::Instance(); }
    static NetworkManager& Network() { return *NetworkManager::Instance(); }

    std::optional<backend::OnlineService> service;
    std::optional<backend::HttpServer> server;
    std::map<std::string, backend::Fault> faults;
    std::map<std::string, int> sent;  ///< Requests by operation, since the fixture began.
    bool mailWorks = false;
    std::vector<backend::Mail> mails;
};

/// True when `events` ends with `tail`.
bool EndsWith(const std::vector<UINetworkEvent>& events, const std::vector<UINetworkEvent>& tail) {
    // The size is compared first; with a tail longer than the events, the subtraction would point
    // before their beginning.
    return events.size() >= tail.size() && std::equal(tail.begin(), tail.end(), events.end() - tail.size());
}

TEST_F(NetworkManagerTest, APlayerSignsInElsewhereFindsEverythingAndLogsOut) {
    RegisterWithAStarCoinsAndATee();
    Launch("away");
    // The new device starts with a player of its own, so what follows the sign-in must have come
    // from the server.
    EXPECT_TRUE(Network().displayName.starts_with("Surfer-"));
    SignIn();
    // The spaces of the registered name have become hyphens.
    EXPECT_EQ(Network().displayName, "Kai-the-Great");
    EXPECT_EQ(Hub().PlayerStars(), 1);
    EXPECT_EQ(GameManager::GetCoins(), 150);
    EXPECT_TRUE(GameManager::HasItem("Tee"));
    EXPECT_FALSE(Hub().isMale);

    Network().Logout();
    Settle();
    LoadScene("TestMenu");
    Settle();
    // Logged in again, but as a fresh player without an address, stars, coins or the Tee.
    EXPECT_TRUE(NetworkManager::IsLogged());
    EXPECT_EQ(Network().email, "");
    EXPECT_EQ(Hub().PlayerStars() + GameManager::GetCoins(), 0);
    EXPECT_FALSE(GameManager::HasItem("Tee"));
}

TEST_F(NetworkManagerTest, AFailedDownloadNeverCostsTheCloudCopy) {
    ExpectErrors();
    RegisterWithAStarCoinsAndATee();
    Launch("away");
    // The login itself passes, and the failure comes when the saved progress is fetched.
    faults["GetAttachment"] = {ErrorCode::UnexpectedError};
    SignIn();
    RunSeconds(20);
    EXPECT_EQ(Network().networkState, NetworkState::DownloadError_Unknown);
    // With no save made on this device, there is nothing that could be uploaded over the good
    // copy.
    EXPECT_FALSE(SaveSystem::GetLastSaveBinary());

    Launch("away");
    // Cleared after the launch, so the first attempt still fails and the later one, within 31
    // seconds, finds a working service.
    faults.clear();
    RunSeconds(31);
    EXPECT_TRUE(NetworkManager::IsLogged());
    EXPECT_EQ(Hub().PlayerStars(), 1);
}

TEST_F(NetworkManagerTest, QueuedCoinsArriveExactlyOnce) {
    ExpectErrors();
    RegisterWithAStarCoinsAndATee();
    // The purchase and the balance are settled by now, so the fault strikes just the coins added
    // next.
    faults["AddCurrencyBalance"] = {ErrorCode::NoConnection, true};
    Network().AddCoins(7, true, nullptr);
    Settle();

    faults = {{"LogInWithEmail", {ErrorCode::NoConnection}}};
    Launch("home");
    EXPECT_TRUE(NetworkManager::IsPlayingOffline());
    EXPECT_TRUE(GameManager::HasItem("Tee"));
    // Added while offline, so these coins wait in the queue together with the 7 from before the
    // relaunch.
    Network().AddCoins(30, true, nullptr);
    faults.clear();
    RunSeconds(31);
    // 150 + 7 + 30 = 187. Losing the 7 would give 180, and adding it twice 194.
    EXPECT_EQ(GameManager::GetCoins(), 187);
    // One more launch shows that the queue was emptied and nothing in it is sent again.
    Launch("home");
    EXPECT_EQ(GameManager::GetCoins(), 187);
}

TEST_F(NetworkManagerTest, EachBrokenStepOfALoginIsReportedAndAnnounced) {
    ExpectErrors();
    using Events = std::vector<UINetworkEvent>;
    // Each row names the request that fails, its error code, the state this leads to and the
    // events heard last. In the rows from GetPlayerDetails on, LoginOk comes before the error,
    // because signing in had already succeeded when the later step broke.
    const std::tuple<const char*, int, NetworkState, Events> cases[] = {
        {"CreatePlayer", -2, NoNetwork, {Heard::NetworkError, Heard::Offline}},
        {"CreatePlayer", 2007, Register_EmailExists, {Heard::EmailAlreadyExists, Heard::EmailAlreadyExists}},
        {"LogInWithId", 1007, LoginError_BadCredentials, {Heard::BadCredentials, Heard::BadCredentials}},
        {"LogInWithId", -2, NoNetwork, {Heard::NetworkError, Heard::Offline}},
        {"LogInWithId", 1008, Register_Unknown, {Heard::NetworkError}},
        {"GetPlayerDetails", 1, LoginError_Unknown, {Heard::LoginOk, Heard::NetworkError}},
        {"GetPurchaseDefinitions", 1, CantRetrieveVP, {Heard::LoginOk, Heard::NetworkError}},
        {"GetCurrencyBalance", 1, CantRetrieveCurrency, {Heard::LoginOk, Heard::NetworkError}},
        {"GetInventory", 1, CantRetrieveInventory, {Heard::LoginOk, Heard::NetworkError}}};
    for (const auto& [operation, code, state, events] : cases) {
        faults = {{operation, {ErrorCode{code}}}};
        Launch("home");
        EXPECT_EQ(Network().networkState, state) << operation << code;
        // Compares the end of the list, so events from earlier in the login do not matter.
        EXPECT_TRUE(EndsWith(HeardEvents::heard, events)) << operation << code;
    }
}

// The menus stay covered until a login completes, so a login that the service breaks must be tried again.
TEST_F(NetworkManagerTest, AFirstLoginThatTheServiceBreaksIsTriedAgain) {
    ExpectErrors();
    const std::pair<const char*, int> cases[] = {
        {"CreatePlayer", 1}, {"LogInWithId", 1008}, {"GetPlayerDetails", 1}, {"GetPurchaseDefinitions", 1}};
    for (const auto& [operation, code] : cases) {
        faults = {{operation, {ErrorCode{code}}}};
        // The operation's name serves as the device's name, so each case has a data folder of its
        // own and meets the fault on a first login.
        Launch(operation);
        EXPECT_FALSE(NetworkManager::IsLogged()) << operation;
        faults.clear();
        RunSeconds(31);
        EXPECT_TRUE(NetworkManager::IsLogged()) << operation;
    }
}

TEST_F(NetworkManagerTest, AFirstLaunchWithNoServicePlaysOfflineUntilItsPlayerIsMade) {
    ExpectErrors();
    faults = {{"CreatePlayer", {ErrorCode::NoConnection}}};
    Launch("home");
    EXPECT_TRUE(NetworkManager::IsPlayingOffline());
    EXPECT_FALSE(NetworkManager::IsLogged());
    faults.clear();
    RunSeconds(31);
    EXPECT_TRUE(NetworkManager::IsLogged());
    // One request failed and one succeeded. A third would mean that a second player was made.
    EXPECT_EQ(sent["CreatePlayer"], 2);
}

TEST_F(NetworkManagerTest, AFailedEmailLoginIsToldAndRetriedButNeverRegisters) {
    ExpectErrors();
    RegisterWithAStarCoinsAndATee();
    // The last column tells whether the login is tried again by itself: not after wrong
    // credentials, which would fail the same way, but after the two other errors.
    const std::tuple<int, NetworkState, UINetworkEvent, bool> cases[] = {
        {1005, LoginError_BadCredentials, Heard::BadCredentials, false},
        {-2, NoNetwork, Heard::Offline, true},
        {1, LoginError_Unknown, Heard::NetworkError, true}};
    for (const auto& [code, state, event, retried] : cases) {
        faults = {{"LogInWithEmail", {ErrorCode{code}}}};
        Launch("home");
        // Taken after the launch, so the comparison below covers the retry. A player created there
        // would mean that the registered account had been given up for a new one.
        const int created = sent["CreatePlayer"];
        EXPECT_EQ(Network().networkState, state) << code;
        EXPECT_EQ(HeardEvents::heard.back(), event) << code;
        faults.clear();
        RunSeconds(31);
        EXPECT_EQ(NetworkManager::IsLogged(), retried) << code;
        EXPECT_EQ(sent["CreatePlayer"], created) << code;
    }
}

TEST_F(NetworkManagerTest, GuardedPurchasesCheckCoinsAndOwnershipFirst) {
    ExpectErrors();
    RegisterWithAStarCoinsAndATee();
    std::vector<PurchaseError> results;
    // The same callback goes into both calls of a pair, so results shows the order in which the
    // answers came.
    const NetworkManager::PurchaseCallback report{&Hub(), [&](PurchaseError result) { results.push_back(result); }};
    for (const char* item : {"Nothing", "Tee", "Vest", "Cap"}) {
        Network().SafePurchaseItem(item, report);
        // Sent before the first has settled. For an unknown item both are refused at once;
        // otherwise this one is told Processing, and the first gets its own answer afterwards.
        Network().SafePurchaseItem(item, report);
        Settle();
    }
    using enum PurchaseError;
    EXPECT_THAT(results, testing::ElementsAre(UnknownItem, UnknownItem, Processing, AlreadyHave, Processing,
                                              NotEnoughCoins, Processing, Ok));
    EXPECT_TRUE(Network().HasItem("Cap"));
    // The Cap costs 50 of the 150 coins. The refused Vest at 1000 took nothing.
    EXPECT_EQ(GameManager::GetCoins(), 100);

    // A guarded purchase asks for the balance before it buys, and when that request fails it ends
    // with ServerError instead of trusting an older figure.
    faults = {{"GetCurrencyBalance", {ErrorCode::TemporaryServiceError}}};
    Network().SafePurchaseItem("Vest", report);
    Settle();
    EXPECT_THAT(results, testing::ElementsAre(UnknownItem, UnknownItem, Processing, AlreadyHave, Processing,
                                              NotEnoughCoins, Processing, Ok, ServerError));
}

TEST_F(NetworkManagerTest, PasswordRecoveryReportsOnlyAMailThatWasSent) {
    ExpectErrors();
    RegisterWithAStarCoinsAndATee();
    std::vector<std::pair<bool, NetworkState>> answers;
    const Callback<void(bool, NetworkState)> report{&Hub(), [&](bool ok, NetworkState s) { answers.emplace_back(ok, s); }};
    // mailWorks is still false here, so the service breaks while sending and the answer has to be
    // a failure.
    Network().RecoverPassword("KAI@Example.com", report);
    Settle();
    mailWorks = true;
    Network().RecoverPassword("KAI@Example.com", report);
    Settle();
    EXPECT_THAT(answers, testing::ElementsAre(std::pair{false, ResetPwdError_Unknown}, std::pair{true, ResetPwdOk}));
    // Recovering a password leaves the state of the current login as it was.
    EXPECT_EQ(Network().networkState, NetworkState::LoginOk);
    ASSERT_EQ(mails.size(), 1u);
    // The address was typed in mixed case, and the mail goes to its lower-case form.
    EXPECT_EQ(mails[0].to, "kai@example.com");
}

TEST_F(NetworkManagerTest, AnEmptyPageEndsThePriceLoad) {
    // Replaces the server's answer with a page that has no entries. A loader that kept asking for
    // the rest would send more than one request.
    faults = {{"GetPurchaseDefinitions", {.answer = backend::PurchasePage{{}, 5}}}};
    Launch("home");
    EXPECT_TRUE(NetworkManager::IsLogged());
    EXPECT_EQ(sent["GetPurchaseDefinitions"], 1);
}

TEST_F(NetworkManagerTest, AccountsCanBeMadeNamedAndSignedInToEveryWay) {
    Launch("home");
    Preferences::SetInt("FacebookLink", 1);  // There is no Facebook login: the stored credentials serve.
    Launch("home");
    ASSERT_TRUE(NetworkManager::IsLogged());
    Network().ChangeDisplayName("Big Wave Kai");
    Network().DebugAddCoins();
    RunSeconds(6);
    EXPECT_EQ(Network().displayName, "Big-Wave-Kai");
    EXPECT_EQ(GameManager::GetCoins(), 200);
    std::string look;
    // The look was uploaded without a call from the test, so finding it on the server shows that
    // the manager sends it itself.
    Network().GetPlayerData("VisualDNA", {&Hub(), [&](bool, std::string, std::string value) { look = value; }});
    Settle();
    EXPECT_THAT(look, testing::HasSubstr(Hub().GetVisualDNA()));

    Launch("away");
    Network().RegisterEmailPassword("Mia@Example.com", "tube-7", "Mia", false);
    Settle();
    EXPECT_EQ(HeardEvents::heard.back(), Heard::LoginOk);
    // Registration is announced somewhere along the way, while LoginOk has to be the last event.
    EXPECT_TRUE(std::ranges::count(HeardEvents::heard, Heard::RegisterOk));
    EXPECT_EQ(Network().email, "mia@example.com");

    Launch("third");
    Network().username = "Mia-Example-com";
    Network().password = "tube-7";
    Network().LoginUsernamePassword();
    Settle();
    EXPECT_EQ(Network().displayName, "Mia");
    // Moves the account to a new address and password, which the fourth device then signs in with.
    Network().SetEmailPassword("Mia.Surf@Example.com", "swell-8");
    Settle();
    Launch("fourth");
    Network().LoginEmail("mia.surf@example.com", "swell-8");
    Settle();
    EXPECT_TRUE(NetworkManager::IsLogged());
}

TEST_F(NetworkManagerTest, AnIdNameIsLengthenedWhileTakenAndThenGivenUp) {
    ExpectErrors();
    Launch("home");
    // Planned after the launch, so the name set during login got through and is merely counted.
    faults = {{"SetPlayerDetails", {ErrorCode::UserNameTaken}}};
    // Starts with 3 characters and adds two after each refusal. The id has 8, so a length of 9
    // reaches past its end and the name is given up after that try.
    Network().SetPlayerUsername("abcdefgh", "secret", 3);
    RunFrames(40);
    EXPECT_EQ(sent["SetPlayerDetails"], 4 + 1);  // The name at login, then 3, 5, 7 and 9 characters of the id.
    EXPECT_EQ(Network().networkState, LoginError_Unknown);
}

TEST_F(NetworkManagerTest, AnUploadedRunBecomesAnOpponentUntilItsReplayFails) {
    ExpectErrors();
    Launch("home");
    // The server takes these three bytes as a recording, but they cannot be played back, which
    // matters once the other device downloads them.
    const Bytes bundle{1, 2, 3};
    Network().ConfirmAndRecordScore(SurfSpot::J_BAY, 1, 2700, bundle);
    Settle();
    Network().ConfirmAndRecordScore(SurfSpot::J_BAY, 1, 2700, Bytes{9});
    Network().UpdateAllLeaderboardRanks();
    Settle();
    EXPECT_EQ(Network().networkState, NetworkState::UploadError_ScoreDesync);
    EXPECT_EQ(Network().GetLeaderboardRank("J'Bay", 0).score, 2700);
    // A rank beyond the entries gives a score of -1.
    EXPECT_EQ(Network().GetLeaderboardRank("J'Bay", 1).score, -1);
    // Compares pointers: the display name and the board's own name lead to the same list.
    EXPECT_EQ(Network().GetLeaderboardRankForLevel("J'Bay"), Network().GetLeaderboardRankForLevel("jbay"));
    EXPECT_EQ(Network().GetLeaderboardRankForLevel("J'Bay")->size(), 1u);
    EXPECT_TRUE(Network().GetLeaderboardRankForLevel("Snapper Rocks")->empty());
    // An unknown spot gives null, while a known one without runs gives an empty list.
    EXPECT_EQ(Network().GetLeaderboardRankForLevel("Nowhere"), nullptr);

    Launch("away");
    std::string opponent;
    // Starts as true, so the test also fails if the callback does not come.
    bool downloaded = true;
    const NetworkManager::MatchCallback onMatch{&Hub(), [&](bool, std::string id, std::string, float) { opponent = id; }};
    const NetworkManager::ReplayCallback onReplay{&Hub(), [&](bool ok, NetworkManager::Recordings recordings) {
        // Stays true as well when a failed download still hands over recordings.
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
    // The variable still held the first opponent's id, so an empty one shows that the second
    // search answered and no longer offered the broken run.
    EXPECT_EQ(opponent, "");
}

}  // namespace
}  // namespace driftline
