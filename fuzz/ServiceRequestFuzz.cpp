// Sends the online service one request from a logged-in player: its first line names the operation, the rest is
// the body. Whatever it says, the service answers, and stays consistent.
#include <cstdlib>
#include <filesystem>

#include "backend/protocol/Wire.h"
#include "backend/service/OnlineService.h"
#include "backend/service/Secrets.h"
#include "fuzz/FuzzMain.h"

using namespace driftline::backend;

namespace {

// Goes both into the catalogue and into each request, so the two match.
constexpr char kGameToken[] = "kelvane-driftline";

// A service on a temporary folder of its own, with one player created and logged in. The folder
// must exist before the database is opened in it, so the service is an optional that the
// constructor fills after creating the directory.
struct Service {
    Service() {
        std::filesystem::create_directories(folder);
        Settings settings{.database = folder / "service.db", .cheapPasswordHashes = true};
        settings.catalogue.gameToken = kGameToken;
        settings.catalogue.purchases = {{"Tee", {100, 0, {"Item-Tee"}}}, {"GIFT", {0, 300, {"Item-Cap"}}}};
        settings.catalogue.spotBoards = {{"jbay", {"J_BAY_1", "J_BAY_2"}}};
        service.emplace(settings);
        // An error in answer to either call makes std::get throw, so the run stops here instead of
        // going on without a login.
        const auto player = std::get<NewPlayer>(Ask(CreatePlayer{}));
        session = std::get<Session>(Ask(LogInWithId{player.chilliConnectId, player.chilliConnectSecret}));
    }
    ~Service() { std::filesystem::remove_all(folder); }

    Answer Ask(const Request& request) {
        const WireRequest wire{std::string(OperationOf(request)), EncodeRequest(request), kGameToken, session.accessToken};
        return DecodeAnswer(request, service->Handle(wire));
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("driftline-fuzz-" + RandomToken());
    std::optional<OnlineService> service;
    Session session;
};

}  // namespace

void FuzzOne(std::span<const std::uint8_t> input) {
    static Service game;
    const std::string text(input.begin(), input.end());
    // Without a line break find returns npos, which is cut to the text's length: the whole text is
    // then the operation and the body is empty.
    const size_t lineEnd = std::min(text.find('\n'), text.size());
    // For "Ab\ncd" the line ends at 2 and the body starts at 3. The second min keeps the start
    // within the text, as substr throws beyond its end.
    const WireRequest request{text.substr(0, lineEnd), text.substr(std::min(lineEnd + 1, text.size())), kGameToken,
                              game.session.accessToken};
    const WireAnswer answer = game.service->Handle(request);
    if (answer.status < 200 || answer.status > 599) std::abort();
    // Nothing a request says may take the player below nothing.
    const Answer balance = game.Ask(GetCurrencyBalance{{"COINS"}});
    // The pointer is null when the answer is an error, and then there is no balance to check.
    const auto* coins = std::get_if<GetCurrencyBalance::Response>(&balance);
    if (coins && !coins->balances.empty() && coins->balances.front().balance < 0) std::abort();
}
