/*
 * Moves a position over a byte buffer and keeps it at or before the end, so that Remaining can't
 * wrap below zero.
 */
#include "framework/save/MemoryStream.h"

#include <fmt/core.h>

namespace driftline {

void MemoryStream::Seek(size_t position) {
    if (position > bytes_.size()) throw StreamError("an offset lies beyond the end of the data");
    position_ = position;
}

void MemoryStream::WriteBytes(std::span<const uint8_t> bytes) {
    // Bytes already there are overwritten, as EndField needs; only what reaches past the end grows
    // the buffer.
    if (bytes.size() > Remaining()) bytes_.resize(position_ + bytes.size());
    std::ranges::copy(bytes, bytes_.data() + position_);
    position_ += bytes.size();
}

std::span<const uint8_t> MemoryStream::ReadBytes(size_t count) {
    if (count > Remaining()) throw StreamError("the data ends too early");
    position_ += count;
    return std::span(bytes_).subspan(position_ - count, count);
}

size_t MemoryStream::ReadCount(size_t itemSize) {
    const auto count = ReadImage<int32_t>();
    // Dividing avoids the overflow that count times itemSize could cause.
    if (count < 0 || static_cast<size_t>(count) > Remaining() / itemSize) {
        throw StreamError(fmt::format("the data can't hold {} items", count));
    }
    return static_cast<size_t>(count);
}

}  // namespace driftline
