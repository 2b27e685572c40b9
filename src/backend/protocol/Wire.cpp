/*
 * Turns requests, answers, data values and rank tables into JSON text and back. The macros
 * describe the members of the message structs, and an operation also gets a wire name from its
 * struct. A request travels as the text of EncodeRequest beside the name from OperationOf, and
 * DecodeRequest uses that name to find the type again. An answer names no type, so DecodeAnswer
 * needs the request that it belongs to. No state is kept between calls.
 */
#include "backend/protocol/Wire.h"

#include "backend/protocol/JsonFields.h"

namespace driftline::backend {

// A type without an OPERATION line gets an empty view here and still compiles, so a new
// alternative of Request needs its own line below.
template <class T>
constexpr std::string_view kOperation;

#define RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))
// The struct's name becomes the wire name: OPERATION(AddScore, ...) sets kOperation<AddScore> to
// "AddScore", so renaming a request struct changes the protocol. Bases is a list in parentheses;
// CreatePlayer describes no members of its own and has those of DetailChanges through it.
#define OPERATION(Type, Bases, ...)                   \
    BOOST_DESCRIBE_STRUCT(Type, Bases, (__VA_ARGS__)) \
    template <>                                       \
    constexpr std::string_view kOperation<Type> = #Type;

// Members are listed by hand: one added to a struct but not to its line here stays undescribed.
RECORD(Error, code, description)
RECORD(Done)
RECORD(NewPlayer, chilliConnectId, chilliConnectSecret)
RECORD(Session, chilliConnectId, accessToken)
RECORD(PlayerDetails, userName, displayName, email)
RECORD(DetailChanges, userName, displayName, email, password)
OPERATION(CreatePlayer, (DetailChanges))
OPERATION(LogInWithId, (), chilliConnectId, chilliConnectSecret)
OPERATION(LogInWithEmail, (), email, password)
OPERATION(LogInWithUserName, (), userName, password)
OPERATION(LogInWithDeviceId, (), deviceId, platform, createPlayer)
OPERATION(GetPlayerDetails, ())
OPERATION(SetPlayerDetails, (DetailChanges))
OPERATION(RequestPasswordReset, (), email)

RECORD(PlayerData, chilliConnectId, key, value)
RECORD(PlayerDataList, values)
RECORD(Attachment, attachment)
OPERATION(SetPlayerData, (), key, value, attachment)
OPERATION(GetPlayerData, (), keys)
OPERATION(GetPlayerDataForIds, (), key, chilliConnectIds)
OPERATION(GetAttachment, (), key)
OPERATION(GetAttachmentForId, (), chilliConnectId, key)

RECORD(CurrencyBalance, key, balance)
RECORD(Balances, balances)
RECORD(Keyed, key)
RECORD(Inventory, items)
RECORD(CurrencyCost, currency, amount)
RECORD(PurchaseCosts, currencies)
RECORD(PurchaseDefinition, key, costs)
RECORD(PurchasePage, items, total)
OPERATION(GetCurrencyBalance, (), keys)
OPERATION(AddCurrencyBalance, (), key, amount)
OPERATION(GetInventory, ())
OPERATION(AddInventoryItem, (), key)
OPERATION(MakeVirtualPurchase, (), key)
OPERATION(GetPurchaseDefinitions, (), page)

RECORD(Standing, rank, score)
RECORD(RankedScore, chilliConnectId, displayName, globalRank, score)
RECORD(NearbyScores, rank, scores)
RECORD(ScriptOutput, output)
OPERATION(AddScore, (), key, score)
OPERATION(GetPlayerScore, (), key)
OPERATION(GetScoresAroundPlayer, (), key)
OPERATION(RunScript, (), key)

namespace {

using json::Json;

constexpr int kStatusOk = 200;
constexpr int kStatusServerError = 500;

// Several codes share a status, so the exact code is left to the body. A code that isn't listed
// counts as the caller's mistake and gives 400.
int StatusOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::ExpiredAccessToken:
        case ErrorCode::InvalidAccessToken:
        case ErrorCode::InvalidCredentials: return 401;
        case ErrorCode::RateLimitReached: return 429;
        case ErrorCode::UnexpectedError: return kStatusServerError;
        case ErrorCode::NoConnection:
        case ErrorCode::TemporaryServiceError: return 503;
        default: return 400;
    }
}

// Whatever Parse or Read throws passes through. DecodeRequest and DecodeAnswer catch it, while
// DecodeDataValue leaves it to its caller.
template <class T>
T Decode(std::string_view text) {
    T value;
    json::Read(json::Parse(text), value);
    return value;
}

template <class Variant>
std::string EncodeHeld(const Variant& message) {
    // Only the held struct is written, with no mark of which alternative it was.
    return json::Print(std::visit([](const auto& held) { return json::Write(held); }, message));
}

// A value that isn't an object contains nothing, so a stage of null gives -1 too. The contains
// check has to come first, because indexing a const object by a missing key is undefined.
int IntOrNone(const Json& object, const char* name) {
    return object.contains(name) && json::IsInt(object[name]) ? object[name].get<int>() : -1;
}

}  // namespace

std::string_view OperationOf(const Request& request) {
    return std::visit([]<class T>(const T&) { return kOperation<T>; }, request);
}

std::string EncodeRequest(const Request& request) {
    return EncodeHeld(request);
}

Request DecodeRequest(std::string_view operation, std::string_view body) {
    // The size is checked before any parsing, and only SetPlayerData is granted the larger limit.
    const std::size_t limit = operation == kOperation<SetPlayerData> ? kMaxBodyBytes : kMaxPlainBodyBytes;
    if (body.size() > limit) throw Error{ErrorCode::InvalidRequest, "The request is too large"};

    std::optional<Request> request;
    try {
        // Hands the lambda a value of each request type in turn, used for its type alone. Struct
        // names differ, so at most one matches and the body is decoded at most once; with no
        // match, request stays empty.
        boost::mp11::mp_for_each<Request>([&]<class T>(const T&) {
            if (operation == kOperation<T>) request = Decode<T>(body);
        });
    } catch (const std::exception&) {
        // The parser's message quotes the body, which may hold a password.
        throw Error{ErrorCode::InvalidRequest, "The request is malformed"};
    }
    if (!request) throw Error{ErrorCode::InvalidRequest, "There is no such operation"};
    return std::move(*request);
}

WireAnswer EncodeAnswer(const Answer& answer) {
    // Every answer but an Error goes out with 200, which DecodeAnswer relies on to choose what to
    // read.
    const Error* error = std::get_if<Error>(&answer);
    return {error ? StatusOf(error->code) : kStatusOk, EncodeHeld(answer)};
}

Answer DecodeAnswer(const Request& request, const WireAnswer& answer) {
    // Both decodes sit inside the try: an unreadable body with status 502 becomes
    // TemporaryServiceError, and one with 200 or 404 becomes UnexpectedError.
    try {
        if (answer.status != kStatusOk) return Decode<Error>(answer.body);
        return std::visit([&]<class T>(const T&) -> Answer { return Decode<typename T::Response>(answer.body); },
                          request);
    } catch (const std::exception&) {
        // A proxy in front of a stopped server answers 5xx in words of its own.
        return Error{
            answer.status >= kStatusServerError ? ErrorCode::TemporaryServiceError : ErrorCode::UnexpectedError,
            "Unreadable answer with status " + std::to_string(answer.status)};
    }
}

std::string EncodeDataValue(const DataValue& value) {
    return json::Print(json::Write(value));
}

DataValue DecodeDataValue(std::string_view text) {
    return Decode<DataValue>(text);
}

std::string EncodeRankTable(const RankTable& table) {
    Json spots = Json::object();
    for (const auto& [spot, standings] : table) {
        // The array is made before the loop, so a spot without standings is still written, as an
        // empty array.
        Json& stages = spots[spot] = Json::array();
        for (const Standing& standing : standings)
            stages.push_back({{"rank", standing.rank}, {"score", standing.score}});
    }
    return json::Print(spots);
}

std::optional<RankTable> DecodeRankTable(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which isn't an object either,
    // so it ends in nullopt just as a top-level array does.
    const Json spots = Json::parse(text, nullptr, false);
    if (!spots.is_object()) return std::nullopt;

    RankTable table;
    for (const auto& spot : spots.items()) {
        if (!spot.value().is_array()) continue;
        // A stage that can't be read still takes its place, which keeps positions in step with
        // stages: a rank of 3 with a score of 900, followed by null, gives (3, 900) and (-1, -1).
        std::vector<Standing>& standings = table[spot.key()];
        for (const Json& stage : spot.value())
            standings.push_back({IntOrNone(stage, "rank"), IntOrNone(stage, "score")});
    }
    return table;
}

}  // namespace driftline::backend
