/*
 * Declares the operations and the two objects they work on: a ServiceState shared by the requests
 * and a Call for each one. Building a Call takes the store and begins a transaction, which is
 * rolled back at its end unless committed, so whoever makes the Call must commit on success.
 * Operations release the store only through Unlocked, which commits, so a later refusal undoes
 * only what was written since.
 */
#pragma once

#include "backend/protocol/Messages.h"
#include "backend/service/Secrets.h"
#include "backend/service/Settings.h"
#include "backend/service/Throttle.h"
#include "backend/service/store/Store.h"

// One function per operation. Each refuses by throwing `Error`, which undoes whatever it has written.
namespace driftline::backend {

/// What lasts from one request to the next. The throttles are guarded by the store's transaction.
struct ServiceState {
    explicit ServiceState(Settings given)
        : settings(std::move(given)), store(settings.database), passwords(settings.cheapPasswordHashes) {}

    // Comes first because the store and the hasher are built from it, and stays constant so that
    // work inside Unlocked can read it.
    const Settings settings;
    Store store;
    // Used with the store released, so several requests may hash at once.
    PasswordHasher passwords;
    Throttle failedLogins{10, 5 * 60};
    Throttle resetMails{3, 15 * 60};
};

/// One request at work.
struct Call {
    explicit Call(ServiceState& state)
        : service(state),
          store(state.store),
          catalogue(state.settings.catalogue),
          now(state.settings.now()),
          transaction(store) {}

    ServiceState& service;
    Store& store;
    const Catalogue& catalogue;
    // Taken once, before waiting for the store, and kept for the whole request, even across
    // Unlocked.
    const std::int64_t now;
    Store::Transaction transaction;
    PlayerKey player = 0;  ///< Who asks; set by `Authenticate`.
    // Lets SetPlayerDetails spare this session when it revokes the others.
    std::string sessionHash;
};

inline void Require(bool holds, ErrorCode code, const char* description) {
    if (!holds) throw Error{code, description};
}

// Must run before operations that read call.player, which is 0 until then.
void Authenticate(Call& call, const std::string& accessToken);
Session Perform(Call& call, const LogInWithId& request);
Session Perform(Call& call, const LogInWithEmail& request);
Session Perform(Call& call, const LogInWithUserName& request);
Session Perform(Call& call, const LogInWithDeviceId& request);

NewPlayer Perform(Call& call, const CreatePlayer& request);
PlayerDetails Perform(Call& call, const GetPlayerDetails& request);
PlayerDetails Perform(Call& call, const SetPlayerDetails& request);
Done Perform(Call& call, const RequestPasswordReset& request);
void CompletePasswordReset(Call& call, const std::string& token, const std::string& password);

Done Perform(Call& call, const SetPlayerData& request);
PlayerDataList Perform(Call& call, const GetPlayerData& request);
PlayerDataList Perform(Call& call, const GetPlayerDataForIds& request);
Attachment Perform(Call& call, const GetAttachment& request);
Attachment Perform(Call& call, const GetAttachmentForId& request);

Balances Perform(Call& call, const GetCurrencyBalance& request);
Done Perform(Call& call, const AddCurrencyBalance& request);
Inventory Perform(Call& call, const GetInventory& request);
Done Perform(Call& call, const AddInventoryItem& request);
Done Perform(Call& call, const MakeVirtualPurchase& request);
PurchasePage Perform(Call& call, const GetPurchaseDefinitions& request);

Done Perform(Call& call, const AddScore& request);
Standing Perform(Call& call, const GetPlayerScore& request);
NearbyScores Perform(Call& call, const GetScoresAroundPlayer& request);
ScriptOutput Perform(Call& call, const RunScript& request);

}  // namespace driftline::backend
