#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Reflect.h"
#include "engine/math/Color.h"

namespace driftline {

/// The texels of a square map, row by row from the bottom.
class ScriptableColorArray : public Asset {
public:
    std::vector<Color> colorArray;

    REFLECT(ScriptableColorArray, colorArray)
};

}  // namespace driftline
