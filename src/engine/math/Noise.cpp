#include "engine/math/Noise.h"

#include <stb_perlin.h>

#include "engine/math/Scalar.h"

namespace driftline::Noise {

float Perlin1D(float x) {
    // Along an axis the noise only reaches half of its range.
    return 2 * stb_perlin_noise3(x, 0, 0, 0, 0, 0);
}

float Perlin2D(float x, float y) {
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, 0, 0, 0, 0));
}

}  // namespace driftline::Noise
