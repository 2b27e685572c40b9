#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/platform/Files.h"

namespace driftline {

static_assert(std::endian::native == std::endian::little, "values are stored as their bytes in memory");

/// The bytes don't hold what was asked for.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Bytes in memory with a position to read and write at. A read past the end throws a StreamError.
class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(Bytes bytes) : bytes_(std::move(bytes)) {}

    const Bytes& Data() const { return bytes_; }
    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    void Seek(size_t position);

    void WriteBytes(std::span<const uint8_t> bytes);
    /// Valid until the next write.
    std::span<const uint8_t> ReadBytes(size_t count);
    /// Reads an int32 count of items that take at least `itemSize` bytes each, and checks that they can be there.
    size_t ReadCount(size_t itemSize = 1);

    template <class T>
    requires std::is_standard_layout_v<T>
    void WriteImage(const T& value) { WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value}); }
    template <class T>
    requires std::is_standard_layout_v<T> T ReadImage() {
        T value;
        std::memcpy(static_cast<void*>(&value), ReadBytes(sizeof value).data(), sizeof value);
        return value;
    }

private:
    Bytes bytes_;
    size_t position_ = 0;
};

}  // namespace driftline
