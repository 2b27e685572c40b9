#pragma once

#include <string_view>

#include "engine/render/Material.h"

namespace driftline {

/// Declared by every stencil variant of a shader.
inline constexpr std::string_view kStencilMarker = "__stencilRef";

/// Replaces `slot` by a copy with the named shader. When there is no such shader it warns, leaves the slot alone and
/// returns false.
bool SwapShader(AssetRef<Material>& slot, std::string_view shaderName);

}  // namespace driftline
