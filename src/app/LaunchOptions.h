#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace driftline {

/// What the game and the pilot both take from their command lines.
struct LaunchOptions {
    /// "1280x720"; nothing for any other text or an unusable size.
    static std::optional<glm::ivec2> ParseSize(std::string_view text);
    /// Empty when the text is a usable size, else what is wrong with it.
    static std::string CheckSize(const std::string& text);

    glm::ivec2 Size() const { return ParseSize(size).value(); }
    /// Accounts belong to a server, so each has a folder of its own under `dataDir`.
    std::filesystem::path DataFolder() const;

    std::filesystem::path dataDir;
    std::string server;
    std::string size = "1280x720";
};

}  // namespace driftline
