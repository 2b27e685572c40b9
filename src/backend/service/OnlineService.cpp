/*
 * Carries a request from wire text to encoded answer. Handle calls Dispatch under Guarded;
 * Dispatch checks the game token, decodes the body and runs the matching Perform inside Transact.
 * Exceptions travel back up through Transact, which then never commits, to Guarded, which makes
 * them answers. ResetPassword takes the same way without the game token and session checks.
 */
#include "backend/service/OnlineService.h"

#include "backend/protocol/Wire.h"
#include "backend/service/operations/Operations.h"

namespace driftline::backend {
namespace {

// A new request type needs a session by default. The exceptions are requests that a player without
// an access token has to be able to send.
template <class R>
constexpr bool kNeedsSession = !std::is_same_v<typename R::Response, Session> && !std::is_same_v<R, CreatePlayer> &&
                               !std::is_same_v<R, RequestPasswordReset>;

/// Runs `work` in a transaction of its own.
template <class Work>
Answer Transact(ServiceState& state, Work work) {
    // The answer is returned only after the commit, so a commit that throws is reported as a
    // failure and not as success.
    Call call(state);
    Answer answer = work(call);
    call.transaction.Commit();
    return answer;
}

/// Turns whatever `work` throws into an answer. Why the service itself failed is for its log alone.
template <class Work>
Answer Guarded(const Settings& settings, Work work) {
    try {
        return work();
    } catch (const Error& refusal) {
        // A refusal reaches the caller unchanged and isn't logged.
        return refusal;
    } catch (const std::exception& failure) {
        settings.logError(std::string("A request failed: ") + failure.what());
        return Error{ErrorCode::UnexpectedError, "The service failed"};
    }
}

Answer Dispatch(ServiceState& state, const WireRequest& wire) {
    Require(wire.gameToken == state.settings.catalogue.gameToken, ErrorCode::InvalidGameToken, "Unknown game");
    const auto perform = [&]<class R>(const R& request) {
        return Transact(state, [&](Call& call) {
            // Shares the transaction with Perform and comes before it, so a failed authentication
            // stops the operation.
            if (kNeedsSession<R>) Authenticate(call, wire.accessToken);
            return Perform(call, request);
        });
    };
    // Decoding comes before Transact, so a malformed request opens no transaction.
    return std::visit(perform, DecodeRequest(wire.operation, wire.body));
}

/// A rival has no secret and no password, so nobody can log in as one.
void EnterRival(Store& store, const std::string& id, const Rival& rival) {
    // Runs at every start, so it has to be repeatable: a known rival is updated, not added again.
    const std::optional<Player> known = store.FindPlayer(PlayerField::Id, id);
    Player player = known ? *known : store.AddPlayer(id);
    player.details.displayName = rival.name;
    store.UpdatePlayer(player);
    store.PutData(player.key, kLookKey, EncodeDataValue({{kLookKey, rival.look}}), "");
    // Old scores go first, so that a run lowered or dropped in the catalogue doesn't linger.
    store.DeleteScores(player.key);
    for (const auto& [board, run] : rival.runs) store.KeepBestScore(board, player.key, run.score);
}

class EmbeddedTransport final : public Transport {
public:
    explicit EmbeddedTransport(Settings settings) : service_(std::move(settings)) {}
    WireAnswer Exchange(const WireRequest& request) override { return service_.Handle(request); }

private:
    OnlineService service_;
};

}  // namespace

OnlineService::OnlineService(Settings settings) : state_(std::make_unique<ServiceState>(std::move(settings))) {
    // One transaction covers all rivals: if one fails, none is committed and the constructor
    // throws.
    Store::Transaction transaction(state_->store);
    for (const auto& [id, rival] : state_->settings.catalogue.rivals) EnterRival(state_->store, id, rival);
    transaction.Commit();
}

// Defined here because unique_ptr needs the complete ServiceState to delete it, and the header
// only declares it.
OnlineService::~OnlineService() = default;

WireAnswer OnlineService::Handle(const WireRequest& request) {
    return EncodeAnswer(Guarded(state_->settings, [&] { return Dispatch(*state_, request); }));
}

std::optional<Error> OnlineService::ResetPassword(const std::string& token, const std::string& password) {
    const auto reset = [&](Call& call) {
        CompletePasswordReset(call, token, password);
        return Done{};
    };
    const Answer answer = Guarded(state_->settings, [&] { return Transact(*state_, reset); });
    // Success carries nothing but Done, so it becomes nullopt.
    const Error* error = std::get_if<Error>(&answer);
    return error ? std::optional(*error) : std::nullopt;
}

std::unique_ptr<Transport> MakeEmbeddedTransport(Settings settings) {
    return std::make_unique<EmbeddedTransport>(std::move(settings));
}

}  // namespace driftline::backend
