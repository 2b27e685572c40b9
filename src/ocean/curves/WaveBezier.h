#pragma once

#include "engine/math/Color.h"
#include "ocean/curves/CubicBezierMulti.h"

namespace driftline {

/// The wave's cross-section at one moment: a chain with a colour per control point. Red is foam, green the sweet spot.
class WaveBezier : public CubicBezierMulti {
public:
    struct Sample {
        Vector3 position;
        Color color;
    };

    std::vector<Color> color = std::vector(4, Color{0, 0, 0, 0});  ///< Look-ups use only the joints' colours.

    /// A cross-section of the same shape, with clear colours.
    static AssetRef<WaveBezier> Init(const CubicBezierMulti& curve);

    /// An unchanged count keeps the points and colours; the modes are always reset.
    void SetNPoints(int count) override;
    /// Points that were authored without a colour are clear.
    Color GetColor(int index) const { return index < std::ssize(color) ? color[index] : Color{0, 0, 0, 0}; }
    void SetColor(int index, Color value);

    Color FetchColor(float t) const;
    Sample FetchPositionColor(float t) const { return {Position(t), FetchColor(t)}; }

    void Scale(float x, float y, float z);

    /// The parameter nearest to `pos` among samples `precision` (above 0) apart.
    float FindNearestT(Vector3 pos, float precision) const;
    /// The parameter of the nearest crossing straight above or below `pos`; 0 when there is none.
    float FindNearestT_Precise(Vector3 pos) const;

    void Subdivide() override;
    AssetRef<CubicBezierMulti> Clone() const override { return std::make_shared<WaveBezier>(*this); }
    /// Blends the colours too, when `curve2` has any.
    AssetRef<CubicBezierMulti> Lerp(const CubicBezierMulti& curve2, float t1, float t2, float t) const override;

    REFLECT_DERIVED(WaveBezier, CubicBezierMulti, color)
};

}  // namespace driftline
