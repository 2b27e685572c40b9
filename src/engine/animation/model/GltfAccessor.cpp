/*
 * Turns the raw bytes of a glTF accessor into float vectors. ReadAccessor checks the whole range
 * against the buffer once, picks a reader for the stored type and then copies lane by lane without
 * further checks.
 */
#include "engine/animation/model/GltfAccessor.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace driftline {
namespace {

template <class Stored>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    Stored number;
    // Copied rather than cast, since the bytes need not be aligned for the type.
    std::memcpy(&number, bytes, sizeof number);
    const float value = static_cast<float>(number);
    // Signed types reach one step further below zero than above: a byte of -128 gives -1.008,
    // which is raised to -1.
    return normalized ? std::max(value / static_cast<float>(std::numeric_limits<Stored>::max()), -1.0f) : value;
}

auto ReaderFor(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return &ReadNumber<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return &ReadNumber<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return &ReadNumber<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return &ReadNumber<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return &ReadNumber<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return &ReadNumber<float>;
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

}  // namespace

std::vector<Vector4> ReadAccessor(const tinygltf::Model& gltf, int index) {
    // An absent accessor has the index -1, which at() refuses by throwing.
    const tinygltf::Accessor& accessor = gltf.accessors.at(index);
    if (accessor.sparse.isSparse) throw std::runtime_error("sparse accessors are not supported");
    const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = gltf.buffers.at(view.buffer).data;

    const auto read = ReaderFor(accessor.componentType);
    const std::size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t lanes = tinygltf::GetNumComponentsInType(accessor.type);
    // A stride of zero means that the elements are packed tightly.
    const std::size_t stride = view.byteStride ? view.byteStride : lanes * numberSize;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The count is tested first because count - 1 would wrap at zero. Bounding start and count by
    // the buffer's size also keeps the sum below from growing out of hand.
    if (accessor.count == 0 || std::max(start, accessor.count) > buffer.size() ||
        start + (accessor.count - 1) * stride + lanes * numberSize > buffer.size()) {
        throw std::runtime_error("an accessor reaches outside its buffer");
    }

    // Three lanes need one vector and sixteen need four; lane 6 of a matrix lands in vector 1,
    // lane 2.
    const std::size_t vectorsEach = (lanes + 3) / 4;
    std::vector<Vector4> elements(accessor.count * vectorsEach, Vector4(0, 0, 0, 1));
    for (std::size_t i = 0; i < accessor.count; ++i) {
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            const unsigned char* bytes = &buffer[start + i * stride + lane * numberSize];
            elements[i * vectorsEach + lane / 4][lane % 4] = read(bytes, accessor.normalized);
        }
    }
    return elements;
}

}  // namespace driftline
