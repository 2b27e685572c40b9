#pragma once

namespace driftline {

class Material;
struct RenderState;

/// Sets culling, depth, stencil and blending for a pass, reading from `material` what the pass leaves to it.
void ApplyRenderState(const RenderState& state, const Material& material);

}  // namespace driftline
