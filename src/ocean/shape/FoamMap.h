#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace driftline {

class WaveAnimation;

/// The texels of a playable shape's foam map, with the density in red. Columns are wave time and rows the curve
/// parameter, which the FoamEmitters method packs into the middle half.
std::vector<Color> BuildFoamMap(WaveAnimation& shape);

}  // namespace driftline
