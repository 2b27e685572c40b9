/*
 * Turns a pass's render state into GL calls. Each setting is a constant or the name of a material
 * property, which is resolved to a number and then, where GL wants an enumeration, looked up in a
 * table. The function sets all the state it deals with on each call and reads nothing back from
 * GL, so passes may come in any order.
 */
#include "engine/render/gl/GlState.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>

#include "engine/render/Material.h"

namespace driftline {
namespace {

// Indexed by the enumerations of RenderState.h.
constexpr GLenum kComparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kStencilOps[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                  GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

void ApplyRenderState(const RenderState& state, const Material& material) {
    const auto number = [&](const StateValue& value) {
        return value.property.empty() ? value.constant : material.GetInt(value.property);
    };
    // Material values can lie outside the table, so they are clamped to its ends: among the eleven
    // blend factors, 12 gives the last, GL_ONE_MINUS_SRC_ALPHA, and -1 the first, GL_ZERO.
    const auto pick = [&](std::span<const GLenum> table, const StateValue& value) {
        return table[std::clamp<int>(number(value), 0, table.size() - 1)];
    };

    const auto cull = static_cast<CullMode>(number(state.cull));
    Switch(GL_CULL_FACE, cull != CullMode::Off);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);

    const GLenum depthTest = pick(kComparisons, state.depthTest);
    const bool depthWrite = number(state.depthWrite);
    // GL writes no depth while the depth test is off, so a pass that always passes but writes
    // depth keeps the test on. Only one that neither tests nor writes turns it off.
    Switch(GL_DEPTH_TEST, depthTest != GL_ALWAYS || depthWrite);
    glDepthFunc(depthTest);
    glDepthMask(depthWrite);
    const auto offset = static_cast<float>(number(state.depthOffset));
    Switch(GL_POLYGON_OFFSET_FILL, offset != 0);
    // One number serves as both the slope factor and the constant units.
    glPolygonOffset(offset, offset);

    Switch(GL_STENCIL_TEST, static_cast<CompareFunction>(number(state.stencilTest)) != CompareFunction::Disabled);
    glStencilFunc(pick(kComparisons, state.stencilTest), number(state.stencilRef), number(state.stencilReadMask));
    glStencilOp(pick(kStencilOps, state.stencilFail), pick(kStencilOps, state.stencilDepthFail),
                pick(kStencilOps, state.stencilPass));
    // This mask, like those for depth and colour, also limits glClear, so a clear that follows has
    // to set the masks it needs.
    glStencilMask(number(state.stencilWriteMask));

    const bool colorWrite = number(state.colorWrite);
    glColorMask(colorWrite, colorWrite, colorWrite, colorWrite);
    const GLenum source = pick(kBlendFactors, state.sourceBlend);
    const GLenum destination = pick(kBlendFactors, state.destinationBlend);
    // One and zero just replace what is there, so blending is turned off, and alpha is then
    // written as it is. Otherwise alpha 0.5 drawn over 0.5 leaves 0.5 + 0.5 * (1 - 0.5) = 0.75.
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // Alpha gathers coverage, so that a render texture can itself be laid over something.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace driftline
