#pragma once

#include "engine/render/RenderState.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// Moves its object's materials to the stencil variants of their shaders, for good, and sets their stencil test.
class StencilSet : public Component {
public:
    // As authored; the setters also apply a change.
    int _refValue = 0;
    int _readMask = 255;
    int _writeMask = 255;
    CompareFunction _compareFunc = CompareFunction::Always;
    StencilOp _pass = StencilOp::Keep;
    StencilOp _fail = StencilOp::Keep;
    StencilOp _zFail = StencilOp::Keep;

    void SetRefValue(int value) { Set(_refValue, value); }
    void SetReadMask(int mask) { Set(_readMask, mask); }
    void SetWriteMask(int mask) { Set(_writeMask, mask); }
    void SetCompareFunc(CompareFunction function) { Set(_compareFunc, function); }
    void SetPass(StencilOp operation) { Set(_pass, operation); }
    void SetFail(StencilOp operation) { Set(_fail, operation); }
    void SetZFail(StencilOp operation) { Set(_zFail, operation); }

    void OnCreate() override { Apply(); }

    REFLECT(StencilSet, _refValue, _readMask, _writeMask, _compareFunc, _pass, _fail, _zFail)

private:
    template <class T>
    void Set(T& field, T value) {
        field = value;
        Apply();
    }
    void Apply();
};

REFLECT_ENUM(CompareFunction, Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always)
REFLECT_ENUM(StencilOp, Keep, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert, IncrementWrap, DecrementWrap)

}  // namespace driftline
