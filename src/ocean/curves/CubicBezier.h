/*
 * Stores the control points of a cubic curve and gives indexed access to them, as a base for
 * longer chains.
 */
#pragma once

#include <vector>

#include "ocean/curves/Curve.h"

namespace driftline {

class CubicBezier : public Curve {
public:
    // By default a flat stretch from x = -40 to 40.
    std::vector<Vector3> p{{-40, 0, 0}, {-20, 0, 0}, {20, 0, 0}, {40, 0, 0}};

    int NPoints() const override { return static_cast<int>(p.size()); }
    /// Replaces the points by `count` zeros.
    void SetNPoints(int count) override { p.assign(count, Vector3(0)); }
    // `at` throws on an index out of range, here and in SetPointRaw.
    Vector3 GetPointRaw(int index) const override { return p.at(index); }
    void SetPointRaw(int index, Vector3 point) override { p.at(index) = point; }
    bool HasCage() const override { return true; }

    Vector3 Position(float t) const override;
    Vector3 FirstDerivative(float t) const override;
    Vector3 SecondDerivative(float t) const override;

    REFLECT(CubicBezier, p)
};

}  // namespace driftline
