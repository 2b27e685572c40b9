#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace driftline::ColorExtension {

Color Clamp01(Color c);
/// Alpha included.
Color Pow(Color c, float pow);
/// The length of (r, g, b, a); that of a difference says how unlike two colours are.
float Magnitude(Color c);
/// Reads "RGBA(1.000, 0.500, 0.250, 1.000)". Leaves `c` alone when it fails.
bool TryParse(Color& c, std::string_view val);

}  // namespace driftline::ColorExtension
