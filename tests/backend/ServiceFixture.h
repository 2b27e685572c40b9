/*
 * Gives backend tests a player-side caller and a fixture that runs the online service in a
 * temporary folder. A Caller encodes a request, sends it through its transport and decodes the
 * answer, keeping the session a log-in returns for its later requests. The fixture's settings feed
 * the service that Connect starts, so a test changes them before its first connection, while the
 * clock can be turned later too.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "backend/client/HttpTransport.h"
#include "backend/protocol/Wire.h"
#include "backend/service/OnlineService.h"
#include "backend/service/Secrets.h"
#include "backend/service/http/HttpServer.h"

namespace driftline::backend {

inline constexpr char kGameToken[] = "kelvane-driftline";
inline constexpr char kBoard[] = "J_BAY_1";

/// A player's device, asking one thing at a time.
struct Caller {
    Answer Try(const Request& request) {
        const WireRequest wire{std::string(OperationOf(request)), EncodeRequest(request), kGameToken,
                               session.accessToken};
        Answer answer = DecodeAnswer(request, transport->Exchange(wire));
        // A refused log-in leaves the earlier session in place, so a caller can fail here and go
        // on asking as before.
        if (const auto* opened = std::get_if<Session>(&answer)) session = *opened;
        return answer;
    }

    // Throws on a refusal, which ends the test at the first unexpected error; Code is for the
    // refusals a test expects.
    template <class R>
    typename R::Response Ask(const R& request) {
        const Answer answer = Try(request);
        if (const auto* error = std::get_if<Error>(&answer)) throw std::runtime_error(error->description);
        return std::get<typename R::Response>(answer);
    }

    /// The error's number, or 0.
    int Code(const Request& request) {
        const Answer answer = Try(request);
        const auto* error = std::get_if<Error>(&answer);
        return error ? static_cast<int>(error->code) : 0;
    }

    // The answer to CreatePlayer holds no session, so the new id and secret are used at once to
    // open one.
    void Join(const DetailChanges& details = {}) {
        account = Ask(CreatePlayer{details});
        Ask(LogInWithId{account.chilliConnectId, account.chilliConnectSecret});
    }

    // Relies on COINS being answered first, as it is asked first.
    int Coins() { return Ask(GetCurrencyBalance{{"COINS", "DUMMYCURRENCY"}}).balances.at(0).balance; }

    std::shared_ptr<Transport> transport;
    NewPlayer account = {};
    Session session = {};
};

inline const DetailChanges kKai{"kai", "Kai", "Kai@Example.com", "barrel-9"};

/// Settings for a small game in a folder of its own, with a clock to turn.
class BackendTest : public testing::Test {
protected:
    BackendTest() {
        std::filesystem::create_directories(folder);
        settings.database = folder / "service.db";
        settings.cheapPasswordHashes = true;
        settings.now = [this] { return now.load(); };
        // An error the service logs fails the test, even when the answer to the caller looked
        // right.
        settings.logError = [](const std::string& message) { ADD_FAILURE() << message; };
        settings.catalogue.gameToken = kGameToken;
        // Each entry holds the price in coins, the coins paid out and the items given: Tee costs
        // 100, while GIFT is free and pays 300.
        settings.catalogue.purchases = {{"Tee", {100, 0, {"Item-Tee"}}}, {"GIFT", {0, 300, {"Item-Cap"}}}};
        settings.catalogue.giftItems = {"Item-Board-17"};
        settings.catalogue.spotBoards = {{"jbay", {kBoard, "J_BAY_2"}}};
    }
    // Members of a derived fixture are destroyed before this body runs, so the service is gone
    // before its folder is removed.
    ~BackendTest() override { std::filesystem::remove_all(folder); }

    void Write(const std::filesystem::path& name, const std::string& text) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("driftline-" + RandomToken());
    // Counted in seconds. It is atomic because a service thread may read it while the test turns
    // it.
    std::atomic<std::int64_t> now = 1'000'000;
    Settings settings;
};

enum class Route { Embedded, Socket };

/// Runs each test against the embedded service and over a real socket. The service starts at the first connection.
class ServiceTest : public BackendTest, public testing::WithParamInterface<Route> {
protected:
    Caller Connect() {
        if (GetParam() == Route::Embedded) {
            // Embedded callers share one transport, while each socket caller gets its own.
            if (!embedded_) embedded_ = MakeEmbeddedTransport(settings);
            return {embedded_};
        }
        if (!server_) server_.emplace(service_.emplace(settings), Endpoint{});
        return {MakeHttpTransport(server_->Url())};
    }

    Caller Join(const DetailChanges& details = {}) {
        Caller caller = Connect();
        caller.Join(details);
        return caller;
    }

private:
    std::shared_ptr<Transport> embedded_;
    // Declared before the server built on it, and so destroyed after it.
    std::optional<OnlineService> service_;
    std::optional<HttpServer> server_;
};

}  // namespace driftline::backend
