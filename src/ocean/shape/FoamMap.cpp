/*
 * Paints foam density into a square grid, one column at a time. A shape without emitters falls
 * back to the Crest method; otherwise the shape chooses. Emitter trails build on the column
 * before, so they must be painted in order of time, while the other methods work out each column
 * alone from its crest. Clamping, clearing the edge rows and fading the first and last columns
 * then follow for every method.
 */
#include "ocean/shape/FoamMap.h"

#include <algorithm>
#include <cmath>

#include "ocean/WaveAnimation.h"
#include "ocean/curves/WaveBezier.h"
#include "ocean/shape/GridFraction.h"

namespace driftline {
namespace {

using Method = WaveAnimation::FoamMapMethod;

constexpr Color kNoFoam{0, 0, 0, 1};
constexpr float kSearchStep = 0.01f;
// The second foam emitter of a shape never paints.
constexpr std::size_t kSilentEmitter = 1;

class FoamPainter {
public:
    explicit FoamPainter(WaveAnimation& shape)
        : shape_(shape),
          side_(shape.foamLookupMapResolution),
          texels_(static_cast<std::size_t>(side_) * side_, kNoFoam) {}

    // Callable only on a temporary, since it moves the texels out and leaves the painter spent.
    std::vector<Color> Paint() && {
        const Method method = shape_.foamEmitters.empty() ? Method::Crest : shape_.useFoamEmitters;
        if (method == Method::FoamEmitters) {
            for (std::size_t i = 0; i < shape_.foamEmitters.size(); ++i) {
                if (i != kSilentEmitter) PaintTrail(shape_.foamEmitters[i]);
            }
        } else {
            for (int column = 0; column < side_; ++column) PaintAroundCrest(method, column);
        }
        // Overlapping trails can add up to more than 1. Clamping has to come before the fade: a
        // texel of 3 would otherwise still be at full density after being halved.
        for (Color& texel : texels_) texel.r = Clamp01(texel.r);
        for (int column = 0; column < side_; ++column) At(column, 0) = At(column, side_ - 1) = kNoFoam;
        FadeEnds();
        return std::move(texels_);
    }

private:
    Color& At(int column, int row) { return texels_[column + side_ * row]; }

    void PaintTrail(const WaveAnimation::WaveFoamEmmiter& emitter) {
        for (int column = 0; column < side_; ++column) {
            const float t = GridFraction(column, side_);
            const float seconds = t * shape_.totalTime;
            const float source = shape_.GetCurve(t).FindNearestT(emitter.Position(seconds), kSearchStep);
            // The minimum applies before the boost, so even a dry emitter leaves
            // foamMinimumFoaminess times foamBoost.
            float foam = std::max(emitter.foaminess.Evaluate(seconds), shape_.foamMinimumFoaminess) * shape_.foamBoost;
            // Parameters from 0 to 1 land between a quarter and three quarters of the height: on a
            // side of 256 they give rows 63 to 191.
            auto row = static_cast<int>((0.5f * source + 0.25f) * static_cast<float>(side_ - 1));
            if (column > 0) CarryInto(column);
            // The source row is always painted, then the foam runs towards row 0 and loses a fixed
            // amount per row. A foam of 1 with a fade of 0.25 adds 1, 0.75, 0.5, 0.25 and 0. The
            // row test stops it at the bottom of the map.
            do {
                At(column, row).r += foam;
                foam -= shape_.foamFadePerScanline;
            } while (foam >= 0 && --row >= 0);
        }
    }

    void CarryInto(int column) {
        // The previous column already holds its own inheritance, so foam decays geometrically: an
        // attenuation of 0.9 leaves 0.81 of it two columns on.
        for (int row = 0; row < side_; ++row) At(column, row).r += At(column - 1, row).r * shape_.foamTimeAttenuation;
    }

    void PaintAroundCrest(Method method, int column) {
        const float t = GridFraction(column, side_);
        const WaveBezier& section = shape_.GetCurve(t);
        // Taking the first emitter is valid because Paint picks Crest when the list is empty.
        const Vector3 crest = method == Method::SimplePrimaryEmitterTBased
                                  ? shape_.foamEmitters.front().Position(t * shape_.totalTime)
                                  : shape_.GetCrest(t);
        const float crestU = section.FindNearestT(crest, kSearchStep);
        const Vector2 reach = shape_.foamMaxCrestDistance;
        for (int row = 0; row < side_; ++row) {
            const float u = GridFraction(row, side_);
            const float distance = glm::distance(crest, section.Position(u));
            Color& texel = At(column, row);
            if (method == Method::Crest) {
                // Foam falls linearly from 1 at the crest to 0 at the reach for that side: at
                // distance 0.5 with a reach of 2 it is 0.75. Green tells the two sides apart, and
                // blue marks texels with foam.
                const float foam = Clamp01(1 - std::abs(distance / (u <= crestU ? reach.x : reach.y)));
                texel = {foam, u <= crestU ? 0.0f : 1.0f, foam > 0 ? 1.0f : 0.0f, 1};
            } else if (method == Method::SimpleCrestPosBased) {
                texel.r = 1 - Clamp01(distance / (u < crestU ? reach.x : reach.y));
            } else {
                // This method measures along the curve parameter instead of through space, so its
                // reaches are fractions of the curve.
                texel.r = 1 - Clamp01(u > crestU ? (u - crestU) / reach.x : (crestU - u) / reach.y);
            }
        }
    }

    void FadeEnds() {
        // A fade of 0.1 on 256 columns covers 25 at each end. The upper limit keeps the mirrored
        // column inside the map, and a width of 0 skips the loop and its division.
        const int width = std::min(static_cast<int>(shape_.foamTimeFade * static_cast<float>(side_)), side_);
        for (int column = 0; column < width; ++column) {
            const float share = static_cast<float>(column) / static_cast<float>(width);
            for (int row = 0; row < side_; ++row) {
                for (const int end : {column, side_ - 1 - column}) At(end, row) = At(end, row) * share;
            }
        }
    }

    WaveAnimation& shape_;
    int side_;
    std::vector<Color> texels_;
};

}  // namespace

std::vector<Color> BuildFoamMap(WaveAnimation& shape) {
    return FoamPainter(shape).Paint();
}

}  // namespace driftline
