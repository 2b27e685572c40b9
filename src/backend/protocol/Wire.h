#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/protocol/Messages.h"
#include "backend/protocol/Transport.h"

// Messages as JSON: an operation is named like its request struct, a field like its member with a capital first letter.
namespace driftline::backend {

std::string_view OperationOf(const Request& request);
std::string EncodeRequest(const Request& request);
/// Throws `Error` for an unknown operation, or a body that is too large, malformed or lacks a field.
Request DecodeRequest(std::string_view operation, std::string_view body);

WireAnswer EncodeAnswer(const Answer& answer);
/// The request's `Response`, or an `Error`, which is also what an unreadable answer gives.
Answer DecodeAnswer(const Request& request, const WireAnswer& answer);

std::string EncodeDataValue(const DataValue& value);
DataValue DecodeDataValue(std::string_view text);

std::string EncodeRankTable(const RankTable& table);
/// Nothing unless the text is a JSON object. Members that aren't arrays are skipped; a bad number reads as -1.
std::optional<RankTable> DecodeRankTable(std::string_view text);

}  // namespace driftline::backend
