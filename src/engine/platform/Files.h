#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace driftline {

using Bytes = std::vector<uint8_t>;

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Whole-file operations for the data folder: `Service<Files>()`. Failures throw std::system_error.
class Files : public EngineService {
public:
    using Path = std::filesystem::path;

    /// Nothing when the file doesn't exist.
    std::optional<Bytes> Read(const Path& path);
    /// Readable by this user only, and on the disk when it returns.
    void Write(const Path& path, std::span<const uint8_t> bytes);
    /// Writes `draft` (by default the path with ".tmp" added) and renames it over the file, so that the file holds
    /// the old or the new content whatever happens. Replacements in one folder take turns, even from another copy of
    /// the game: two drafts of one name, written at once, could be renamed over the file half-written.
    void Replace(const Path& path, std::span<const uint8_t> bytes, const Path& draft = {});
    /// A missing file is fine.
    void Remove(const Path& path);

    /// Runs before every system call that changes the disk, on the thread that makes it; it may throw to play a
    /// failing one. Set it while no save is on its way.
    std::function<void()> beforeChange;

private:
    /// Replaces `to` in one step.
    void Rename(const Path& from, const Path& to);
    void AnnounceChange() const;
};

}  // namespace driftline
