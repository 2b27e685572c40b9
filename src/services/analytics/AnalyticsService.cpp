/*
 * Builds one JSON object per report, stamped with UTC time, and appends it as a line to a file
 * that is rotated by size.
 */
#include "services/analytics/AnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace driftline::AnalyticsService {

void Send(std::string_view event, const Parameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json report = {{"event", event}, {"utcMs", Time::UtcNow().time_since_epoch().count()}};
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { report["parameters"][parameter.first] = value; }, parameter.second);
    }
    // Invalid UTF-8 is replaced, where dump would otherwise throw.
    const std::string line = report.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const std::filesystem::path file = Service<Device>().dataFolder / kFileName;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The size counts the new line too: 131,000 bytes plus 100 exceeds 131,072, so the line starts
    // a fresh file. A missing file sets the error and skips the rename.
    if (!error && size + line.size() > kMaxFileBytes) std::filesystem::rename(file, file.string() + ".old", error);
    std::ofstream(file, std::ios::app) << line;
}

}  // namespace driftline::AnalyticsService
