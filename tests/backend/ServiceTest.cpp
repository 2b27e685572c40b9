/*
 * Checks the online service from the player's side, by the answers and error numbers that callers
 * get back. Each test runs once on the embedded transport and once over HTTP, and both must behave
 * alike. Most tests join one or more players, send them through a story in which later steps build
 * on the stored state of earlier ones, and then check that refused requests left nothing behind.
 * Tests that need a special catalogue set it up before the first caller connects.
 */
#include "ServiceFixture.h"

#include <algorithm>
#include <climits>
#include <random>
#include <thread>

namespace driftline::backend {

// The names replace the default numbers, so a failing test shows which route it took, as in a
// suffix of /Embedded or /Socket.
INSTANTIATE_TEST_SUITE_P(, ServiceTest, testing::Values(Route::Embedded, Route::Socket),
                         [](const auto& route) { return route.param == Route::Embedded ? "Embedded" : "Socket"; });

TEST_P(ServiceTest, AnAnonymousPlayerUpgradesAndSignsInElsewhere) {
    Caller phone = Join();
    Caller tablet = Connect();
    EXPECT_EQ(tablet.Code(LogInWithId{phone.account.chilliConnectId, "guess"}), 1007);
    EXPECT_EQ(tablet.Code(LogInWithEmail{"", ""}), 1005);

    phone.Ask(SetPlayerDetails{kKai});
    // Only the display name is set here, and the answer must still hold the user name and email
    // from the step before. The email comes back in lower case although kKai spells it with
    // capitals.
    const PlayerDetails details = phone.Ask(SetPlayerDetails{{.displayName = "Kai-2"}});
    EXPECT_EQ(details.userName + " " + details.displayName + " " + details.email, "kai Kai-2 kai@example.com");

    EXPECT_EQ(tablet.Code(LogInWithEmail{"kai@example.com", "wrong"}), 1005);
    EXPECT_EQ(tablet.Ask(LogInWithEmail{"KAI@example.com", "barrel-9"}).chilliConnectId, phone.account.chilliConnectId);
    EXPECT_EQ(tablet.Ask(LogInWithUserName{"kai", "barrel-9"}).chilliConnectId, phone.account.chilliConnectId);

    // A new password keeps the session that set it but ends the others, so the tablet may go on
    // while the phone gets 1004.
    tablet.Ask(SetPlayerDetails{{.password = "another-one"}});
    EXPECT_EQ(tablet.Code(GetPlayerDetails{}), 0);
    EXPECT_EQ(phone.Code(GetPlayerDetails{}), 1004);
}

TEST_P(ServiceTest, RefusedDetailsChangeNothing) {
    Join(kKai);
    Caller other = Join();
    // The first row takes both a used name and a used email, and the email's 2007 wins over the
    // name's 2006. The second shows that names clash regardless of case. The rest are refused for
    // their form: a short password, a line break inside the email, and a display name of 300
    // characters.
    const std::pair<DetailChanges, int> cases[] = {
        {{"kai", "x", "kai@example.com", "long-enough"}, 2007},
        {{"KAI", "x", "free@example.com", "long-enough"}, 2006},
        {{"free", "x", "free@example.com", "short"}, 1007},
        {{"free", "x", "a@b.c\r\nBcc:victim", "long-enough"}, 1007},
        {{"free", std::string(300, 'x'), "free@example.com", "long-enough"}, 1007},
    };
    for (const auto& [details, code] : cases) {
        EXPECT_EQ(other.Code(SetPlayerDetails{details}), code);
        // The same details must be refused for a new account as for an existing one. Since the
        // answer is an error, the caller keeps its session for the check below.
        EXPECT_EQ(other.Code(CreatePlayer{details}), code);
    }
    const PlayerDetails details = other.Ask(GetPlayerDetails{});
    EXPECT_EQ(details.userName + details.displayName + details.email, "");
}

TEST_P(ServiceTest, ADeviceFindsItsPlayerAgain) {
    Caller device = Connect();
    // The last field allows a player to be created. Without it an unknown device gets 1009; with
    // it, the first log-in creates the player and later ones find the same player again.
    EXPECT_EQ(device.Code(LogInWithDeviceId{"d1", "ANDROID", false}), 1009);
    const std::string id = device.Ask(LogInWithDeviceId{"d1", "ANDROID", true}).chilliConnectId;
    EXPECT_EQ(device.Ask(LogInWithDeviceId{"d1", "ANDROID", true}).chilliConnectId, id);
    EXPECT_NE(device.Ask(LogInWithDeviceId{"d2", "ANDROID", true}).chilliConnectId, id);
}

TEST_P(ServiceTest, GuessingIsThrottledAndSessionsExpire) {
    Caller kai = Join(kKai);
    Caller thief = Connect();
    // Ten wrong tries by email and ten by id use up both allowances, and each try still gets its
    // ordinary error.
    for (int guess = 0; guess < 10; ++guess) {
        EXPECT_EQ(thief.Code(LogInWithEmail{"kai@example.com", "guess"}), 1005);
        EXPECT_EQ(thief.Code(LogInWithId{kai.account.chilliConnectId, "guess"}), 1007);
    }
    // Failures by email also count against the user name, so here even the right password is
    // turned away.
    EXPECT_EQ(thief.Code(LogInWithUserName{"kai", "barrel-9"}), 10002);
    EXPECT_EQ(thief.Code(LogInWithId{kai.account.chilliConnectId, "guess"}), 10002);
    // The right secret still works while wrong ones for the same id get 10002, so guessing can't
    // lock a player's own device out. This log-in also gives kai the session that expires below.
    EXPECT_EQ(kai.Code(LogInWithId{kai.account.chilliConnectId, kai.account.chilliConnectSecret}), 0);

    // 31 days later the session has run out, which gives 1003 and not the 1004 of a session that
    // was ended. The throttle has lapsed as well, so the password works again.
    now += 31 * 24 * 3600;
    EXPECT_EQ(kai.Code(GetInventory{}), 1003);
    EXPECT_EQ(kai.Code(LogInWithEmail{"kai@example.com", "barrel-9"}), 0);
}

TEST_P(ServiceTest, NoSecretIsStoredInTheClear) {
    const Caller kai = Join(kKai);
    std::string stored;
    // Reads whatever files the service keeps beside its database, not just the database itself,
    // while the service is still running.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream bytes(file.path(), std::ios::binary);
        stored.append(std::istreambuf_iterator<char>(bytes), {});
        EXPECT_EQ(file.status().permissions() & std::filesystem::perms::others_read, std::filesystem::perms::none);
    }
    // Finding a password hash proves that the bytes read include the player's record; without
    // this, the searches below would also pass on empty files.
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    for (const std::string& secret : {*kKai.password, kai.account.chilliConnectSecret, kai.session.accessToken}) {
        EXPECT_EQ(stored.find(secret), std::string::npos);
    }
}

TEST_P(ServiceTest, OnlyTheLoginsCreationAndResetGoWithoutASession) {
    // The requests keep their default fields, so the 1004 must come before any complaint about
    // what they ask for.
    const Request guarded[] = {GetPlayerDetails{},   SetPlayerDetails{},     SetPlayerData{},
                               GetPlayerData{},      GetPlayerDataForIds{},  GetAttachment{},
                               GetAttachmentForId{}, GetCurrencyBalance{},   AddCurrencyBalance{},
                               GetInventory{},       AddInventoryItem{},     MakeVirtualPurchase{},
                               AddScore{},           GetPlayerScore{},       GetPurchaseDefinitions{},
                               RunScript{},          GetScoresAroundPlayer{}};
    Caller stranger = Connect();
    for (const Request& request : guarded) EXPECT_EQ(stranger.Code(request), 1004) << OperationOf(request);
    // Gets past the session check and fails only for want of mail, which is why the number differs
    // from the loop's.
    EXPECT_EQ(stranger.Code(RequestPasswordReset{"kai@example.com"}), 1008) << "there is no way to send mail";
}

TEST_P(ServiceTest, BadRequestsGetAnErrorAndHarmNothing) {
    Caller kai = Join();
    // Sends a raw body, past the encoder that would not write such text. The answer is decoded as
    // one to AddScore whatever the operation was, since only the error is wanted; an answer that
    // is no error makes std::get throw.
    const auto codeOf = [&](const std::string& operation, const std::string& body, const char* gameToken = kGameToken) {
        const WireAnswer answer = kai.transport->Exchange({operation, body, gameToken, kai.session.accessToken});
        return static_cast<int>(std::get<Error>(DecodeAnswer(AddScore{}, answer)).code);
    };
    // Some of these would pass if a number were cut to fit: 4294967301 is 2^32 + 5 and would
    // become 5 in 32 bits, and 18446744073709551615 is 2^64 - 1, which reads as -1 when signed.
    // The last body is not valid UTF-8.
    for (const char* body : {"", "{", "[]", "null", "{}", R"({"Key":"COINS","Amount":"5"})", R"({"Key":7,"Amount":5})",
                             R"({"Key":"COINS","Amount":1.5})", R"({"Key":"COINS","Amount":4294967301})",
                             R"({"Key":"COINS","Amount":18446744073709551615})", "{\"Key\":\"\xFF\",\"Amount\":5}"}) {
        EXPECT_EQ(codeOf("AddCurrencyBalance", body), 1007) << body;
    }
    EXPECT_EQ(codeOf("DropTables", "{}"), 1007);
    EXPECT_EQ(codeOf("GetInventory", "{}", "another-game"), 1001);
    // About a million open brackets, which would exhaust the stack of a parser that recursed
    // without a limit.
    EXPECT_EQ(codeOf("SetPlayerData", std::string(1 << 20, '[')), 1007);
    EXPECT_EQ(kai.Code(SetPlayerData{"CloudSave", {}, std::string(kMaxAttachmentBytes + 4, 'A')}), 1007);
    // Shows that the oversized attachment was refused whole and not stored in part.
    EXPECT_EQ(kai.Code(GetAttachment{"CloudSave"}), 7003);
    EXPECT_EQ(kai.Coins(), 0);
}

TEST_P(ServiceTest, OthersReadOnlyTheLookAndReplays) {
    Caller kai = Join();
    Caller other = Join();
    const std::string id = kai.account.chilliConnectId;
    // Mixes a fraction, a whole number and text with a quote in it, so the comparison below also
    // checks that types and characters survive storage.
    const DataValue replay{{"score", 2700.0}, {"stage", std::int64_t{1}}, {"surfspot", "'; DROP TABLE players; --"}};
    kai.Ask(SetPlayerData{"CloudSave", {}, "b2xk"});
    // Saving under the same key again replaces the attachment, so the later text is the one
    // expected below.
    kai.Ask(SetPlayerData{"CloudSave", {}, "c2F2ZQ=="});
    kai.Ask(SetPlayerData{"ReplayJ_BAY_1", replay, "Z2hvc3Q="});
    kai.Ask(SetPlayerData{"VisualDNA", {{"VisualDNA", "1|2"}}, {}});

    EXPECT_EQ(kai.Ask(GetAttachment{"CloudSave"}).attachment, "c2F2ZQ==");
    // A key without a value is left out of the answer, so the replay comes first although it was
    // asked for second. The lookup by player ids below treats an unknown id in the same way.
    EXPECT_EQ(kai.Ask(GetPlayerData{{"Missing", "ReplayJ_BAY_1"}}).values.at(0).value, replay);
    EXPECT_EQ(other.Ask(GetAttachmentForId{id, "ReplayJ_BAY_1"}).attachment, "Z2hvc3Q=");
    EXPECT_EQ(other.Ask(GetPlayerDataForIds{"VisualDNA", {"nobody", id}}).values.at(0).chilliConnectId, id);
    EXPECT_EQ(other.Code(GetAttachment{"CloudSave"}), 7003);
    // The three refusals differ: 1007 for a key that others may not read, 7003 for a readable key
    // with nothing under it, and 1009 for a player who doesn't exist.
    EXPECT_EQ(other.Code(GetAttachmentForId{id, "CloudSave"}), 1007);
    EXPECT_EQ(other.Code(GetPlayerDataForIds{"CustomData", {id}}), 1007);
    EXPECT_EQ(other.Code(GetAttachmentForId{id, "ReplayJ_BAY_2"}), 7003);
    EXPECT_EQ(other.Code(GetAttachmentForId{"nobody", "ReplayJ_BAY_1"}), 1009);
}

TEST_P(ServiceTest, CoinsBuyEachItemOnceAndStayInRange) {
    Caller kai = Join();
    EXPECT_EQ(kai.Code(MakeVirtualPurchase{"Tee"}), 10504);
    EXPECT_EQ(kai.Code(MakeVirtualPurchase{"Yacht"}), 10501);
    // Only the catalogue's gift items can be added for nothing, and Item-Tee has to be bought.
    EXPECT_EQ(kai.Code(AddInventoryItem{"Item-Tee"}), 10303);
    EXPECT_EQ(kai.Code(AddCurrencyBalance{"COINS", -1}), 1007);

    kai.Ask(AddCurrencyBalance{"COINS", 250});
    kai.Ask(MakeVirtualPurchase{"Tee"});
    kai.Ask(AddInventoryItem{"Item-Board-17"});
    // The remaining 150 coins would pay for a second Tee, so the refusal comes from already owning
    // it, and the balance must not move.
    EXPECT_EQ(kai.Code(MakeVirtualPurchase{"Tee"}), 10505);
    EXPECT_EQ(kai.Coins(), 150);

    // Brings the balance to exactly INT_MAX, which is allowed; one coin more is not.
    kai.Ask(AddCurrencyBalance{"COINS", INT_MAX - 150});
    EXPECT_EQ(kai.Code(AddCurrencyBalance{"COINS", 1}), 1007);
    // GIFT pays 300 coins, which no longer fit. The purchase fails as a whole, so its item is
    // missing from the two counted below.
    EXPECT_EQ(kai.Code(MakeVirtualPurchase{"GIFT"}), 1007);
    EXPECT_EQ(kai.Coins(), INT_MAX);
    EXPECT_EQ(kai.Ask(GetInventory{}).items.size(), 2u);
}

TEST_P(ServiceTest, FiftyParallelPurchasesWithCoinsForOneBuyOne) {
    constexpr int kBuyers = 50;
    for (int i = 0; i < kBuyers; ++i) settings.catalogue.purchases[std::to_string(i)] = {100, 0, {std::to_string(i)}};
    Caller kai = Join();
    // One coin short of two purchases: the first leaves 99, and the next needs 100.
    kai.Ask(AddCurrencyBalance{"COINS", 199});

    std::atomic<int> refused = 0;
    std::vector<std::jthread> buyers;
    for (int i = 0; i < kBuyers; ++i) {
        // Connect runs here on the test's own thread, as the capture is set up, so the fixture's
        // members are not touched by the buyers. They share kai's session but each has a Caller of
        // its own.
        buyers.emplace_back([&refused, i, buyer = Caller{Connect().transport, {}, kai.session}]() mutable {
            refused += buyer.Code(MakeVirtualPurchase{std::to_string(i)}) == 10504;
            buyer.transport.reset();
        });
    }
    // Destroying the threads joins them, so the count is final when it is read.
    buyers.clear();
    EXPECT_EQ(refused, kBuyers - 1);
    EXPECT_EQ(kai.Coins(), 99);
    EXPECT_EQ(kai.Ask(GetInventory{}).items.size(), 1u);
}

TEST_P(ServiceTest, PurchaseDefinitionsComeInPages) {
    for (int i = 0; i < 120; ++i) settings.catalogue.purchases["Board-" + std::to_string(i)] = {i, 0, {}};
    Caller kai = Join();
    std::map<std::string, int> prices;
    // The 120 boards and the fixture's two purchases make 122, in pages of 100 counted from 1. A
    // page past the end is empty, not an error, and still tells the total.
    for (const auto& [page, size] : {std::pair{1, 100u}, {2, 22u}, {3, 0u}}) {
        const PurchasePage answer = kai.Ask(GetPurchaseDefinitions{page});
        EXPECT_EQ(answer.total, 122);
        EXPECT_EQ(answer.items.size(), size);
        for (const PurchaseDefinition& item : answer.items) prices[item.key] = item.costs.currencies.at(0).amount;
    }
    // 122 different keys mean that no purchase was repeated or skipped between pages.
    EXPECT_EQ(prices.size(), 122u);
    EXPECT_EQ(prices["Board-77"], 77);
}

TEST_P(ServiceTest, RanksAgreeWithSortingEveryPlayersBest) {
    std::mt19937 random(7);
    std::vector<Caller> players;
    std::vector<std::pair<int, int>> best;  // Score and player; few distinct scores, for ties and band edges.
    for (int i = 0; i < 30; ++i) {
        Caller& player = players.emplace_back(Join());
        best.push_back({0, i});
        for (int run = 0; run < 2; ++run) {
            // Gives ten possible scores in neighbouring pairs such as 255 and 256, or 511 and 512.
            // With thirty players, ties are certain.
            const int score = static_cast<int>(random() % 5 * 256 + random() % 2 * 255);
            player.Ask(AddScore{kBoard, score});
            best.back().first = std::max(best.back().first, score);
        }
    }
    // Pairs are compared by score and then by player number, so among equals the player who joined
    // and scored later ranks higher. The service has to break ties the same way.
    std::ranges::sort(best, std::greater());

    for (int rank = 1; rank <= 30; ++rank) {
        Caller& player = players[best[rank - 1].second];
        EXPECT_EQ(player.Ask(GetPlayerScore{kBoard}).score, best[rank - 1].first);
        const NearbyScores nearby = player.Ask(GetScoresAroundPlayer{kBoard});
        EXPECT_EQ(nearby.rank, rank);
        // The list opens with the rival just ahead, not with the highest rank in it; the leader
        // has nobody ahead and comes first himself.
        EXPECT_EQ(nearby.scores.at(0).globalRank, std::max(rank - 1, 1));
        // Up to ten players on either side, and the player himself: 11 entries for rank 1, 21 for
        // rank 15 and 11 again for rank 30.
        EXPECT_EQ(std::ssize(nearby.scores), std::min(rank - 1, 10) + 1 + std::min(30 - rank, 10));
        for (const RankedScore& entry : nearby.scores) {
            EXPECT_EQ(entry.chilliConnectId, players[best.at(entry.globalRank - 1).second].account.chilliConnectId);
        }
    }
}

TEST_P(ServiceTest, ANewcomerMeetsTheWeakestHouseRivalAndClimbsPastHim) {
    Write("data/online_service.json", R"({"gameToken": "kelvane-driftline", "gear": "gear.json", "rewards": {},
        "rivals": "house/list.json", "giftItems": [], "stagesPerSpot": 2, "leaderboards": {"jbay": "J_BAY"}})");
    Write("gear.json", "{}");
    Write("house/list.json", R"([{"name": "Mia", "look": "0|1", "runs": {"J_BAY_1": {"score": 900, "replay": "mia"}}},
                                 {"name": "Tom", "look": "1|1", "runs": {"J_BAY_1": {"score": 300, "replay": "tom"}}}])");
    Write("house/tom", "ghost");
    // Replaces the fixture's catalogue, so it has to follow the writing of the files and come
    // before any service starts.
    settings.catalogue = LoadCatalogue(folder);
    MakeEmbeddedTransport(settings);  // An earlier start must not leave a second set of rivals behind.

    Caller kai = Join();
    EXPECT_EQ(kai.Code(GetPlayerScore{kBoard}), 3004);
    EXPECT_EQ(kai.Code(AddScore{"MOON_1", 1}), 1007);
    const NearbyScores nearby = kai.Ask(GetScoresAroundPlayer{kBoard});
    EXPECT_EQ(nearby.rank, -1);
    // Two rivals, not four, also shows that the second start reused those already in the database.
    // The test stops here otherwise, as the next line needs an entry.
    ASSERT_EQ(nearby.scores.size(), 2u);
    const RankedScore& tom = nearby.scores[0];
    EXPECT_EQ(tom.displayName, "Tom");
    EXPECT_EQ(tom.globalRank, 2);
    // The attachment is the content of house/tom in base64; the replay's name is looked up beside
    // the list that mentions it.
    EXPECT_EQ(kai.Ask(GetAttachmentForId{tom.chilliConnectId, "ReplayJ_BAY_1"}).attachment, "Z2hvc3Q=");
    EXPECT_EQ(kai.Ask(GetPlayerDataForIds{"VisualDNA", {tom.chilliConnectId}}).values.at(0).value.at("VisualDNA"),
              DataField("1|1"));
    EXPECT_EQ(kai.Code(LogInWithId{tom.chilliConnectId, ""}), 1007);

    kai.Ask(AddScore{kBoard, 500});
    // 500 falls between Mia's 900 and Tom's 300, hence rank 2. The spot has two stages, and the
    // one not played is reported with -1 for both rank and score.
    EXPECT_EQ(kai.Ask(RunScript{kRanksScript}).output, R"({"jbay":[{"rank":2,"score":500},{"rank":-1,"score":-1}]})");
}

}  // namespace driftline::backend
