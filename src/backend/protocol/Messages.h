#pragma once

#include <variant>

#include "backend/protocol/Accounts.h"
#include "backend/protocol/CloudData.h"
#include "backend/protocol/Economy.h"
#include "backend/protocol/Error.h"
#include "backend/protocol/Leaderboards.h"

namespace driftline::backend {

/// Everything that the service can be asked. Each request names its answer as `Response`.
using Request = std::variant<CreatePlayer, LogInWithId, LogInWithEmail, LogInWithUserName, LogInWithDeviceId,
                             GetPlayerDetails, SetPlayerDetails, RequestPasswordReset, SetPlayerData, GetPlayerData,
                             GetPlayerDataForIds, GetAttachment, GetAttachmentForId, GetCurrencyBalance,
                             AddCurrencyBalance, GetInventory, AddInventoryItem, MakeVirtualPurchase,
                             GetPurchaseDefinitions, AddScore, GetPlayerScore, GetScoresAroundPlayer, RunScript>;

using Answer = std::variant<Error, Done, NewPlayer, Session, PlayerDetails, PlayerDataList, Attachment, Balances,
                            Inventory, PurchasePage, Standing, NearbyScores, ScriptOutput>;

}  // namespace driftline::backend
