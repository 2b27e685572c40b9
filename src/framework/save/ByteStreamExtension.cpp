#include "framework/save/ByteStreamExtension.h"

#include <lzma.h>

namespace driftline::ByteStreamExtension {
namespace {

constexpr size_t kMaxStringLength = 8192;

constexpr uint8_t kLzmaProperties = 0x5D;  // Literal context bits 3, literal position bits 0, position bits 2.
constexpr uint32_t kDictionarySize = 1 << 23;
/// How far back the encoder looks. A recording repeats itself within a few frames: 64 KiB packs a ride's recordings
/// within 0.1% of what their whole length does, in 1.9 MiB of encoder in place of 3.7 and a fifth less time. A heat
/// ends with this, at a ride's highest memory.
constexpr uint32_t kEncoderDictionarySize = 1 << 16;
constexpr uint32_t kFastBytes = 128;
constexpr size_t kSizeOffset = 5;
constexpr uint64_t kDecoderMemoryLimit = 2 * kDictionarySize;

lzma_options_lzma EncoderOptions(size_t inputSize) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    // No match reaches further back than the input is long either.
    options.dict_size =
        static_cast<uint32_t>(std::clamp<size_t>(inputSize, LZMA_DICT_SIZE_MIN, kEncoderDictionarySize));
    options.mode = LZMA_MODE_NORMAL;
    options.mf = LZMA_MF_BT4;
    options.nice_len = kFastBytes;
    options.ext_flags = 0;
    return options;
}

}  // namespace

void Write(MemoryStream& ms, std::span<const float> v) {
    Write(ms, static_cast<int32_t>(v.size()));
    for (float item : v) Write(ms, item);
}

void Write(MemoryStream& ms, std::string_view str) {
    Bytes ascii;
    for (uint8_t byte : AsBytes(str)) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii.push_back(byte < 0x80 ? byte : '?');
    }
    Write(ms, static_cast<int32_t>(ascii.size()));
    ms.WriteBytes(ascii);
}

Quaternion ReadQuaternion(MemoryStream& ms) {
    const Vector4 v = ReadVector4(ms);
    return {v.w, v.x, v.y, v.z};
}

std::string ReadString(MemoryStream& ms) {
    const size_t length = ms.ReadCount();
    if (length > kMaxStringLength) throw StreamError("a text is too long");
    std::string text(AsText(ms.ReadBytes(length)));
    std::ranges::replace_if(
        text, [](char c) { return (c & 0x80) != 0; }, '?');
    return text;
}

int64_t CopyTo(MemoryStream& source, MemoryStream& destination) {
    const size_t count = source.Remaining();
    destination.WriteBytes(source.ReadBytes(count));
    return static_cast<int64_t>(count);
}

Bytes Compress(const MemoryStream& ms) {
    // The library's own .lzma encoder always writes an unknown size and an end marker, so the header is ours.
    const Bytes& input = ms.Data();
    MemoryStream header;
    header.WriteImage(kLzmaProperties);
    header.WriteImage(kDictionarySize);
    header.WriteImage<uint64_t>(input.size());

    Bytes container = header.Data();
    size_t length = container.size();
    container.resize(length + input.size() + input.size() / 3 + 128);
    lzma_options_lzma options = EncoderOptions(input.size());
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    const lzma_ret result = lzma_raw_buffer_encode(filters, nullptr, input.data(), input.size(), container.data(),
                                                   &length, container.size());
    if (result != LZMA_OK) throw StreamError("the data can't be compressed");
    container.resize(length);
    return container;
}

MemoryStream Decompress(std::span<const uint8_t> container, size_t maxSize) {
    uint64_t size = 0;
    if (container.size() < kSizeOffset + sizeof size) throw StreamError("the compressed data has no header");
    std::memcpy(&size, &container[kSizeOffset], sizeof size);
    if (size > maxSize) throw StreamError("the compressed data is too large");

    Bytes output(size + 1);  // The decoder only runs while there is room, even for no data.
    lzma_stream stream = LZMA_STREAM_INIT;
    lzma_ret result = lzma_alone_decoder(&stream, kDecoderMemoryLimit);
    stream.next_in = container.data();
    stream.avail_in = container.size();
    stream.next_out = output.data();
    stream.avail_out = output.size();
    while (result == LZMA_OK) result = lzma_code(&stream, LZMA_FINISH);
    lzma_end(&stream);
    if (result != LZMA_STREAM_END) throw StreamError("the compressed data is damaged");
    output.pop_back();
    return MemoryStream(std::move(output));
}

}  // namespace driftline::ByteStreamExtension
