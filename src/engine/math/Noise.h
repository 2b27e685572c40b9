#pragma once

namespace driftline::Noise {

/// Improved Perlin noise along a line, about -1 to 1 and 0 at whole numbers.
float Perlin1D(float x);
/// Perlin noise over a plane, 0 to 1.
float Perlin2D(float x, float y);

}  // namespace driftline::Noise
