#include "engine/canvas/text/DistanceTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vector.h"

namespace driftline {
namespace {

constexpr float kFar = 1e6f;

/// The coverage as fractions, widened by the spread, rows from the bottom.
struct Grid {
    int width, height;
    std::vector<float> covered;

    Grid(const Coverage& coverage, int spread)
        : width(coverage.width + 2 * spread), height(coverage.height + 2 * spread), covered(width * height, 0.0f) {
        for (int row = 0; row < coverage.height; ++row) {
            float* out = &covered[(height - 1 - spread - row) * width + spread];
            const std::uint8_t* in = &coverage.bytes[row * coverage.pitch];
            std::transform(in, in + coverage.width, out, [](std::uint8_t byte) { return byte / 255.0f; });
        }
    }

    float At(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0 : covered[y * width + x]; }

    bool IsOnOutline(int x, int y) const {
        const float here = At(x, y);
        if (here <= 0) return false;
        return here < 1 || At(x - 1, y) <= 0 || At(x + 1, y) <= 0 || At(x, y - 1) <= 0 || At(x, y + 1) <= 0;
    }

    /// Towards more coverage, of unit length, or zero where the coverage is flat.
    Vector2 Slope(int x, int y) const {
        constexpr float kSide = 1.41421356f;
        const float dx = At(x + 1, y - 1) + kSide * At(x + 1, y) + At(x + 1, y + 1) - At(x - 1, y - 1) -
                         kSide * At(x - 1, y) - At(x - 1, y + 1);
        const float dy = At(x - 1, y + 1) + kSide * At(x, y + 1) + At(x + 1, y + 1) - At(x - 1, y - 1) -
                         kSide * At(x, y - 1) - At(x + 1, y - 1);
        const Vector2 slope{dx, dy};
        const float length = glm::length(slope);
        return length > 0 ? slope / length : Vector2(0);
    }
};

/// How far the outline passes from the middle of a pixel that it crosses square to `slope`, leaving `covered` of the
/// pixel inside: positive when the middle is outside.
float DistanceInPixel(Vector2 slope, float covered) {
    float across = std::abs(slope.x), along = std::abs(slope.y);
    if (across == 0 || along == 0) return 0.5f - covered;
    if (across < along) std::swap(across, along);
    const float corner = 0.5f * along / across;  // The coverage at which the outline passes a corner of the pixel.
    if (covered < corner) return 0.5f * (across + along) - std::sqrt(2 * across * along * covered);
    if (covered < 1 - corner) return (0.5f - covered) * across;
    return -0.5f * (across + along) + std::sqrt(2 * across * along * (1 - covered));
}

/// From each pixel to the nearest point of the outline, in pixels.
class Offsets {
public:
    explicit Offsets(const Grid& grid) : width_(grid.width), height_(grid.height), offsets_(width_ * height_) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) offsets_[y * width_ + x] = OnOutline(grid, x, y);
        }
    }

    /// Two sweeps, each down and back along every row, carry the nearest outline point from pixel to pixel.
    void Spread() {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) TakeNearer(x, y, {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}});
            for (int x = width_ - 1; x >= 0; --x) TakeNearer(x, y, {{1, 0}});
        }
        for (int y = height_ - 1; y >= 0; --y) {
            for (int x = width_ - 1; x >= 0; --x) TakeNearer(x, y, {{1, 0}, {1, 1}, {0, 1}, {-1, 1}});
            for (int x = 0; x < width_; ++x) TakeNearer(x, y, {{-1, 0}});
        }
    }

    float Distance(int i) const { return glm::length(offsets_[i]); }

private:
    static Vector2 OnOutline(const Grid& grid, int x, int y) {
        if (!grid.IsOnOutline(x, y)) return Vector2(kFar);
        const Vector2 slope = grid.Slope(x, y);
        const float distance = DistanceInPixel(slope, grid.At(x, y));
        return slope == Vector2(0) ? Vector2(distance, 0) : slope * distance;
    }

    void TakeNearer(int x, int y, std::initializer_list<glm::ivec2> steps) {
        Vector2& here = offsets_[y * width_ + x];
        for (const glm::ivec2& step : steps) {
            const int nx = x + step.x, ny = y + step.y;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const Vector2 neighbour = offsets_[ny * width_ + nx];
            if (neighbour.x >= kFar) continue;
            const Vector2 through = neighbour + Vector2(step);
            if (glm::dot(through, through) < glm::dot(here, here)) here = through;
        }
    }

    int width_, height_;
    std::vector<Vector2> offsets_;
};

}  // namespace

std::vector<std::uint8_t> SignedDistances(const Coverage& coverage, int spread) {
    const Grid grid(coverage, spread);
    Offsets offsets(grid);
    offsets.Spread();
    std::vector<std::uint8_t> texels(grid.covered.size());
    const float perPixel = 128.0f / static_cast<float>(spread);
    for (size_t i = 0; i < texels.size(); ++i) {
        const float distance = offsets.Distance(static_cast<int>(i)) * perPixel;
        const float value = 128 + (grid.covered[i] > 0.5f ? distance : -distance);
        texels[i] = static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
    }
    return texels;
}

}  // namespace driftline
