#pragma once

#include <string>

namespace driftline {

// Materials store these as numbers, so the values are part of the data format.
enum class CullMode { Off, Front, Back };
enum class CompareFunction { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp {
    Keep,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha
};

namespace RenderQueue {
constexpr int kGeometry = 2000;
constexpr int kLastOpaque = 2500;  ///< The sky is drawn after this queue.
constexpr int kTransparent = 3000;
}  // namespace RenderQueue

/// One setting of a pass: a constant, or whatever the material holds in `property`.
struct StateValue {
    int constant = 0;
    std::string property;

    StateValue() = default;
    template <class Value>
    explicit StateValue(Value value) : constant(static_cast<int>(value)) {}
};

/// How a pass's triangles are tested and combined with what is already drawn.
struct RenderState {
    StateValue cull{CullMode::Back};
    StateValue depthTest{CompareFunction::LessEqual};
    StateValue depthWrite{true};
    StateValue depthOffset{0};  ///< Negative pulls toward the camera.
    StateValue colorWrite{true};
    StateValue sourceBlend{BlendFactor::One};
    StateValue destinationBlend{BlendFactor::Zero};
    StateValue stencilRef{0};
    StateValue stencilTest{CompareFunction::Disabled};
    StateValue stencilPass{StencilOp::Keep};
    StateValue stencilFail{StencilOp::Keep};
    StateValue stencilDepthFail{StencilOp::Keep};
    StateValue stencilReadMask{255};
    StateValue stencilWriteMask{255};
};

}  // namespace driftline
