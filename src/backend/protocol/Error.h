#pragma once

#include <string>

namespace driftline::backend {

enum class ErrorCode {
    NoConnection = -2,  ///< Made by the client: the request may or may not have been carried out.
    UnexpectedError = 1,
    InvalidGameToken = 1001,
    ExpiredAccessToken = 1003,
    InvalidAccessToken = 1004,
    InvalidCredentials = 1005,
    InvalidRequest = 1007,
    TemporaryServiceError = 1008,
    PlayerNotFound = 1009,
    UserNameTaken = 2006,
    EmailTaken = 2007,
    NoScore = 3004,
    AttachmentNotFound = 7003,
    RateLimitReached = 10002,
    InventoryItemNotFound = 10303,
    PurchaseNotFound = 10501,
    PurchaseCostsNotMet = 10504,
    PurchaseAlreadyOwned = 10505,
};

/// The enumerator's name, or the number of a code that this version doesn't know.
std::string NameOf(ErrorCode code);

/// A refused or failed request. The service's operations throw it; the client hands it to the error callback.
struct Error {
    ErrorCode code = ErrorCode::UnexpectedError;
    std::string description;
};

}  // namespace driftline::backend
