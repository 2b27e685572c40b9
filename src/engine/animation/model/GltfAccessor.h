#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace tinygltf {
class Model;
}

namespace driftline {

/// The elements of an accessor as floats, whatever they are stored as: a vector each, or four columns for a matrix.
/// Missing lanes are (0, 0, 0, 1). Throws when the accessor reaches outside its buffer.
std::vector<Vector4> ReadAccessor(const tinygltf::Model& gltf, int accessor);

// glTF is right-handed and we are left-handed: everything in a file is mirrored in x.
inline const Vector4 kMirrorVector{-1, 1, 1, 1};
inline const Vector4 kMirrorQuaternion{1, -1, -1, 1};

}  // namespace driftline
