/*
 * A straight segment between two points, with the parameter running evenly from the first to the
 * second.
 */
#pragma once

#include "ocean/curves/Curve.h"

namespace driftline {

class Line : public Curve {
public:
    Vector3 p1{-20, 0, 0};
    Vector3 p2{20, 0, 0};

    int NPoints() const override { return 2; }
    // Any index but 0 reads the second point.
    Vector3 GetPointRaw(int index) const override { return index == 0 ? p1 : p2; }
    void SetPointRaw(int index, Vector3 point) override;

    Vector3 Position(float t) const override { return p1 + (p2 - p1) * t; }
    Vector3 FirstDerivative(float) const override { return p2 - p1; }

    REFLECT(Line, p1, p2)
};

}  // namespace driftline
