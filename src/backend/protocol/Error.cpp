/*
 * Gives error codes readable names by way of Boost.Describe.
 */
#include "backend/protocol/Error.h"

#include <boost/describe.hpp>

namespace driftline::backend {

// A new enumerator must be added here as well. If it is left out the code still compiles, but
// `NameOf` gives its number.
BOOST_DESCRIBE_ENUM(ErrorCode, NoConnection, UnexpectedError, InvalidGameToken, ExpiredAccessToken, InvalidAccessToken,
                    InvalidCredentials, InvalidRequest, TemporaryServiceError, PlayerNotFound, UserNameTaken,
                    EmailTaken, NoScore, AttachmentNotFound, RateLimitReached, InventoryItemNotFound, PurchaseNotFound,
                    PurchaseCostsNotMet, PurchaseAlreadyOwned)

std::string NameOf(ErrorCode code) {
    // Null comes back for a value not listed above, so 4000 becomes "4000".
    const char* name = boost::describe::enum_to_string(code, nullptr);
    return name ? name : std::to_string(static_cast<int>(code));
}

}  // namespace driftline::backend
