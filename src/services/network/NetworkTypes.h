/*
 * Gives the network code and the UI a common vocabulary: a state and an area for each failure, a
 * result for purchases, and coarser events for the player. Each enum is followed by a reflection
 * list that repeats its names, so a new value has to be entered in both.
 */
#pragma once

#include "engine/core/Reflect.h"

namespace driftline {

/// The last network outcome.
enum class NetworkState {
    // The first value, so a value-initialized state reads as `Startup` and not as an error.
    Startup,
    NoNetwork,
    LoginError_Unknown,
    LoginError_BadCredentials,
    LoginError_NotImplemented,
    LoginOk,
    UploadError_Unknown,
    UploadError_NotConnected,
    UploadError_ScoreDesync,
    DownloadError_Unknown,
    MatchmakingError_Unknown,
    MatchmakingError_BadData,
    MatchmakingError_NoData,
    MatchmakingError_PlayerNotFound,
    CantRetrieveCurrency,
    CantRetrieveInventory,
    CantRetrieveVP,
    Register_Unknown,
    Register_EmailExists,
    ResetPwdOk,
    ResetPwdError_Unknown,
};
REFLECT_ENUM(NetworkState, Startup, NoNetwork, LoginError_Unknown, LoginError_BadCredentials, LoginError_NotImplemented,
             LoginOk, UploadError_Unknown, UploadError_NotConnected, UploadError_ScoreDesync, DownloadError_Unknown,
             MatchmakingError_Unknown, MatchmakingError_BadData, MatchmakingError_NoData,
             MatchmakingError_PlayerNotFound, CantRetrieveCurrency, CantRetrieveInventory, CantRetrieveVP,
             Register_Unknown, Register_EmailExists, ResetPwdOk, ResetPwdError_Unknown)

/// The area of a failure.
enum class NetworkContext { Login, Facebook, Register, Upload, Download, Matchmaking, Economy, PlayerData };
REFLECT_ENUM(NetworkContext, Login, Facebook, Register, Upload, Download, Matchmaking, Economy, PlayerData)

enum class PurchaseError {
    // This is the zero value, and `Ok` is the last one. A result must be compared with `Ok` by
    // name, since a value-initialized one reads as `NotEnoughCoins`.
    NotEnoughCoins,
    AlreadyHave,
    ServerError,
    UnknownItem,
    Processing,
    NothingToDo,
    NotImplemented,
    Initialized,
    Ok,
};
REFLECT_ENUM(PurchaseError, NotEnoughCoins, AlreadyHave, ServerError, UnknownItem, Processing, NothingToDo,
             NotImplemented, Initialized, Ok)

enum class UINetworkEvent {
    AnonymousRegister,
    FirstLogin,
    EmailAlreadyExists,
    LoginOk,
    RegisterOk,
    NetworkError,
    BadCredentials,
    MatchmakingFail,
    Offline,
};
REFLECT_ENUM(UINetworkEvent, AnonymousRegister, FirstLogin, EmailAlreadyExists, LoginOk, RegisterOk, NetworkError,
             BadCredentials, MatchmakingFail, Offline)

/// A component that tells the player of network outcomes. Some of them arrive twice in a row.
class UINetworkEventConsumer {
public:
    // Must bear the same event twice: a handler that toggles something would undo its own work on
    // the repeat.
    virtual void HandleNetworkEvent(UINetworkEvent event) = 0;

protected:
    // Protected and not virtual, so a consumer can't be deleted through this interface; its
    // lifetime stays with the component.
    ~UINetworkEventConsumer() = default;
};

}  // namespace driftline
