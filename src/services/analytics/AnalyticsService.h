#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/OrderedMap.h"

/// Where reports go: one JSON line each, in a file of the data folder. Nothing leaves the machine.
namespace driftline::AnalyticsService {

using Parameters = OrderedMap<std::string, std::variant<bool, int, float, std::string>>;

inline constexpr const char* kFileName = "analytics.jsonl";
/// A full file replaces the previous full one, so two of these is all that is ever kept.
inline constexpr std::uintmax_t kMaxFileBytes = 128 * 1024;

/// Fire and forget: a report that cannot be written is dropped.
void Send(std::string_view event, const Parameters& parameters = {});

}  // namespace driftline::AnalyticsService
