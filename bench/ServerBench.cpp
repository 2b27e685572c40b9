/*
 * Runs the online service behind its HTTP server in this process and loads it from 64 client
 * threads. The database is filled before the service opens it. Each client then logs in, sends its
 * random mix of requests and notes times and failures in its own log. Once the clients have been
 * joined and the server is gone, Report merges the logs into a rate and percentiles.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "backend/client/HttpTransport.h"
#include "backend/protocol/Wire.h"
#include "backend/service/OnlineService.h"
#include "backend/service/Secrets.h"
#include "backend/service/http/HttpServer.h"
#include "backend/service/store/Store.h"

namespace driftline::backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayersOnBoard = 100'000;
constexpr int kClients = 64;
// Counts the login too, so a run sends 64 x 200 = 12,800 requests.
constexpr int kRequestsPerClient = 200;
constexpr int kHighestScore = 60'000;
constexpr std::size_t kCloudSaveBytes = 32 << 10;
constexpr char kBoard[] = "PIPELINE_1";

// One transaction spans all the inserts, so that they are committed together. The fixed seed gives
// the same scores on every run.
void FillBoard(const std::filesystem::path& database) {
    Store store(database);
    Store::Transaction transaction(store);
    std::mt19937 random(1);
    for (int i = 0; i < kPlayersOnBoard; ++i) {
        store.KeepBestScore(kBoard, store.AddPlayer(std::to_string(i)).key, static_cast<int>(random() % kHighestScore));
    }
    transaction.Commit();
}

/// What a game asks in the course of play; half of it writes.
Request PickRequest(std::mt19937& random) {
    switch (random() % 8) {
        case 0: return SetPlayerData{"CloudSave", {}, std::string(kCloudSaveBytes, 'A')};
        case 1: return SetPlayerData{kLookKey, {{kLookKey, "1|0|0"}}, {}};
        case 2: return AddCurrencyBalance{kCoins, 10};
        // New scores stay below 30,000, the lower half of the range FillBoard draws from.
        case 3: return AddScore{kBoard, static_cast<int>(random() % (kHighestScore / 2))};
        case 4: return GetCurrencyBalance{{kCoins}};
        case 5: return GetInventory{};
        case 6: return GetScoresAroundPlayer{kBoard};
        default: return RunScript{kRanksScript};
    }
}

// One per client and written by that client's thread alone, so it needs no lock. It is read only
// after the threads are joined.
struct ClientLog {
    std::vector<double> milliseconds;
    int failures = 0;
};

/// Sends one request after another, each as soon as the last is answered, or on a schedule of `interval`.
void Play(const std::string& url, unsigned seed, Clock::duration interval, ClientLog& log) {
    const std::unique_ptr<Transport> transport = MakeHttpTransport(url);
    std::string accessToken;
    // The time taken covers encoding, the exchange and decoding. A session in the answer replaces
    // the access token, which later requests carry, so the login must come first.
    const auto ask = [&](const Request& request) {
        const Clock::time_point start = Clock::now();
        const WireRequest wire{std::string(OperationOf(request)), EncodeRequest(request), "", accessToken};
        const Answer answer = DecodeAnswer(request, transport->Exchange(wire));
        log.milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        log.failures += std::holds_alternative<Error>(answer);
        if (const auto* session = std::get_if<Session>(&answer)) accessToken = session->accessToken;
    };
    std::mt19937 random(seed);
    // The seed is the client's index, so each client has a device ID of its own.
    ask(LogInWithDeviceId{std::to_string(seed), "ANDROID", true});
    // Staggered, so that the clients' schedules don't fall together.
    const Clock::time_point start = Clock::now() + interval * seed / kClients;
    // Starts at 1 because the login was the first request. Times are counted from a fixed start,
    // so a client that falls behind sends without sleeping until it has caught up; with an
    // interval of zero it never waits.
    for (int i = 1; i < kRequestsPerClient; ++i) {
        std::this_thread::sleep_until(start + interval * i);
        ask(PickRequest(random));
    }
}

void Report(const std::vector<ClientLog>& logs, benchmark::State& state) {
    std::vector<double> milliseconds;
    for (const ClientLog& log : logs) {
        milliseconds.insert(milliseconds.end(), log.milliseconds.begin(), log.milliseconds.end());
        state.counters["failures"] += log.failures;
    }
    // The percentiles are read by position, so the order matters: of 12,800 times, p50 is at index
    // 6,400 and p99 at index 12,672. There must be at least one entry.
    std::ranges::sort(milliseconds);
    state.counters["requests"] = {static_cast<double>(milliseconds.size()), benchmark::Counter::kIsRate};
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

/// Clients on loopback that together ask `state.range(0)` requests a second, or as many as they can with 0.
void ServerUnderMixedLoad(benchmark::State& state) {
    // The load is shared among the clients: at 2000 requests a second each one sends every 64 /
    // 2000 s = 32 ms.
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        state.range(0) ? std::chrono::duration<double>(kClients) / state.range(0) : std::chrono::duration<double>{});
    const auto folder = std::filesystem::temp_directory_path() / ("driftline-" + RandomToken());
    Settings settings;
    settings.database = folder / "service.db";
    settings.catalogue.spotBoards = {{"pipeline", {kBoard}}};
    FillBoard(settings.database);

    // Sized before any thread starts, since the threads hold references to its elements and growth
    // would move them.
    std::vector<ClientLog> logs(kClients);
    {
        // The inner scope stops the server before the service it refers to, and both before their
        // folder is removed.
        OnlineService service(settings);
        const HttpServer server(service, {});
        for (auto _ : state) {
            // The threads join when this vector goes out of scope, so the pass lasts until the
            // slowest client is done.
            std::vector<std::jthread> clients;
            for (int i = 0; i < kClients; ++i) clients.emplace_back(Play, server.Url(), i, interval, std::ref(logs[i]));
        }
    }
    Report(logs, state);
    std::filesystem::remove_all(folder);
}
// Wall-clock time is used because the work happens outside the benchmark's own thread.
BENCHMARK(ServerUnderMixedLoad)->Arg(0)->Arg(2000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace driftline::backend
