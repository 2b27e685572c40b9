#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "framework/save/MemoryStream.h"

/// The little-endian values of ghost recordings. Reads throw a StreamError when the data is short or impossible.
namespace driftline::ByteStreamExtension {

inline void Write(MemoryStream& ms, float v) {
    ms.WriteImage(v);
}
inline void Write(MemoryStream& ms, int32_t v) {
    ms.WriteImage(v);
}
inline void Write(MemoryStream& ms, std::same_as<bool> auto v) {
    ms.WriteImage<uint8_t>(v);
}
inline void Write(MemoryStream& ms, Vector2 v) {
    ms.WriteImage(v);
}
inline void Write(MemoryStream& ms, Vector3 v) {
    ms.WriteImage(v);
}
inline void Write(MemoryStream& ms, Vector4 v) {
    ms.WriteImage(v);
}
inline void Write(MemoryStream& ms, Quaternion v) {
    Write(ms, Vector4(v.x, v.y, v.z, v.w));
}
void Write(MemoryStream& ms, std::span<const float> v);
/// As ASCII: any other character of the UTF-8 text becomes "?".
void Write(MemoryStream& ms, std::string_view str);

inline float ReadFloat(MemoryStream& ms) {
    return ms.ReadImage<float>();
}
inline int32_t ReadInt(MemoryStream& ms) {
    return ms.ReadImage<int32_t>();
}
inline bool ReadBool(MemoryStream& ms) {
    return ms.ReadImage<uint8_t>() != 0;
}
inline Vector2 ReadVector2(MemoryStream& ms) {
    return ms.ReadImage<Vector2>();
}
inline Vector3 ReadVector3(MemoryStream& ms) {
    return ms.ReadImage<Vector3>();
}
inline Vector4 ReadVector4(MemoryStream& ms) {
    return ms.ReadImage<Vector4>();
}
Quaternion ReadQuaternion(MemoryStream& ms);
/// At most 8192 characters.
std::string ReadString(MemoryStream& ms);

/// Copies what is left of `source` and returns how many bytes that was.
int64_t CopyTo(MemoryStream& source, MemoryStream& destination);

/// The whole stream, wherever its position, in the legacy .lzma container with its true size and no end marker.
Bytes Compress(const MemoryStream& ms);
/// The header is not trusted: data that claims more than `maxSize` bytes, or too large a dictionary, is refused.
MemoryStream Decompress(std::span<const uint8_t> container, size_t maxSize = 16 << 20);

}  // namespace driftline::ByteStreamExtension
