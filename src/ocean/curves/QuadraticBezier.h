/*
 * Holds the control points of a quadratic curve and gives checked access to them. SetNPoints and
 * Intersect2d keep the base behaviour: the first does nothing, the second reports no answer.
 */
#pragma once

#include <vector>

#include "ocean/curves/Curve.h"

namespace driftline {

class QuadraticBezier : public Curve {
public:
    std::vector<Vector3> p{{-40, 0, 0}, {0, 0, 0}, {40, 0, 0}};

    int NPoints() const override { return static_cast<int>(p.size()); }
    Vector3 GetPointRaw(int index) const override { return p.at(index); }
    void SetPointRaw(int index, Vector3 point) override { p.at(index) = point; }
    bool HasCage() const override { return true; }

    Vector3 Position(float t) const override;
    Vector3 FirstDerivative(float t) const override;
    Vector3 SecondDerivative(float t) const override;

    REFLECT(QuadraticBezier, p)
};

}  // namespace driftline
