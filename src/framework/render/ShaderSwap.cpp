/*
 * Looks the shader up first, so that a failure leaves the slot untouched.
 */
#include "framework/render/ShaderSwap.h"

#include "engine/core/Log.h"

namespace driftline {

bool SwapShader(AssetRef<Material>& slot, std::string_view shaderName) {
    const AssetRef<Shader> shader = Shader::Find(shaderName);
    if (!shader) {
        Log::Warning("Shader \"{}\" not found!", shaderName);
        return false;
    }
    // Copying first keeps the shader change away from other holders of the material.
    slot = slot->Copy();
    slot->shader = shader;
    return true;
}

}  // namespace driftline
