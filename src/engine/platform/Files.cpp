/*
 * Reads, writes, replaces and removes whole files through an owning descriptor that turns failed
 * calls into exceptions. Replace builds on the others: it takes the folder's lock, writes a draft,
 * flushes it and renames it into place.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace driftline {
namespace {

constexpr size_t kReadChunk = 64 * 1024;
constexpr const char* kReplacingLock = ".replacing";  // Held by whoever replaces a file of the folder.

class OpenFile {
public:
    // The mode 0600 matters only when the call creates the file. If opening fails, Check throws
    // and the destructor doesn't run, so no invalid descriptor is closed.
    OpenFile(const Files::Path& path, int flags)
        : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        Check(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor_); }

    size_t Read(std::span<uint8_t> into) {
        return Check(TEMP_FAILURE_RETRY(read(descriptor_, into.data(), into.size())));
    }
    size_t Write(std::span<const uint8_t> from) {
        return Check(TEMP_FAILURE_RETRY(write(descriptor_, from.data(), from.size())));
    }
    void Flush() { Check(fsync(descriptor_)); }
    /// Waits until no other descriptor of the file holds it; the lock goes when this one closes, or its process dies.
    void Lock() { Check(TEMP_FAILURE_RETRY(flock(descriptor_, LOCK_EX))); }

private:
    size_t Check(ssize_t result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), path_.string());
        return static_cast<size_t>(result);
    }

    Files::Path path_;
    int descriptor_;
};

}  // namespace

std::optional<Bytes> Files::Read(const Path& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    OpenFile file(path, O_RDONLY);
    Bytes bytes;
    uint8_t chunk[kReadChunk];
    while (const size_t count = file.Read(chunk)) bytes.insert(bytes.end(), chunk, chunk + count);
    return bytes;
}

void Files::Write(const Path& path, std::span<const uint8_t> bytes) {
    AnnounceChange();
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        AnnounceChange();
        // One write may take only part of the bytes; the loop goes on with what is left.
        bytes = bytes.subspan(file.Write(bytes));
    }
    AnnounceChange();
    file.Flush();
}

void Files::Rename(const Path& from, const Path& to) {
    AnnounceChange();
    std::filesystem::rename(from, to);
    AnnounceChange();
    // Flushing the folder puts the rename itself on the disk, not just the file's content.
    OpenFile(std::filesystem::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY).Flush();
}

void Files::Replace(const Path& path, std::span<const uint8_t> bytes, const Path& draft) {
    // Made absolute so that a bare file name has a folder too.
    const Path folder = std::filesystem::absolute(path).parent_path();
    AnnounceChange();
    std::filesystem::create_directories(folder);
    // The lock has a file of its own because each rename puts a different file at the path. It is
    // held until `turn` is destroyed, after the rename.
    OpenFile turn(folder / kReplacingLock, O_RDONLY | O_CREAT);
    turn.Lock();
    // This extends the name, so save.json becomes save.json.tmp. A draft given by the caller must
    // be on the same file system, as a rename can't cross to another.
    const Path written = draft.empty() ? Path(path) += ".tmp" : draft;
    Write(written, bytes);
    Rename(written, path);
}

void Files::Remove(const Path& path) {
    AnnounceChange();
    // This returns false for a missing file instead of throwing.
    std::filesystem::remove(path);
}

void Files::AnnounceChange() const {
    if (beforeChange) beforeChange();
}

}  // namespace driftline
