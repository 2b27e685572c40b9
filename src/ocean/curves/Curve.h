#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/core/Reflect.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "ocean/curves/Intersection2d.h"
#include "ocean/curves/RGBAMask.h"

namespace driftline {

/// A parametric curve whose ends are at 0 and 1. Its 2D queries work in the x/y plane and ignore z.
class Curve : public Asset {
public:
    virtual int NCurves() const { return 1; }
    virtual int NPoints() const { return 0; }
    virtual void SetNPoints(int /*count*/) {}

    /// Plain access to the stored points.
    virtual Vector3 GetPointRaw(int /*index*/) const { return Vector3(0); }
    virtual void SetPointRaw(int /*index*/, Vector3 /*point*/) {}
    /// Editing access, which may move neighbouring points along.
    Vector3 GetPoint(int index) const { return GetPointRaw(index); }
    virtual void SetPoint(int index, Vector3 point) { SetPointRaw(index, point); }

    virtual Vector3 Position(float /*t*/) const { return Vector3(0); }
    virtual Vector3 FirstDerivative(float /*t*/) const { return Vector3(0); }
    virtual Vector3 SecondDerivative(float /*t*/) const { return Vector3(0); }
    Vector3 Direction(float t) const;
    Vector3 Normal(float t) const;

    /// Every crossing with the whole line through `pos` along `dir`; absent for curves that cannot tell.
    virtual std::optional<Intersections2d> Intersect2d(Vector2 /*pos*/, Vector2 /*dir*/,
                                                       float /*tolerance*/ = 0) const {
        return std::nullopt;
    }

    /// The flat box around the control points.
    Bounds GetBounds() const;

    /// Hooks for inspection views. No curve of the game draws anything in them.
    virtual void DrawCurve(Vector3 /*position*/, Color /*color*/, float /*divs*/, RGBAMask /*channels*/,
                           const Curve* /*futureCurve*/ = nullptr) const {}
    virtual void DrawCage(Vector3 /*position*/, bool /*dashed*/) const {}
    virtual bool HasCage() const { return false; }
};

}  // namespace driftline
