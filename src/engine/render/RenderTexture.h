#pragma once

#include "engine/render/Texture.h"

namespace driftline {

class DataReader;

/// A texture that cameras draw into. Its colours are premultiplied by its alpha.
class RenderTexture : public Texture {
public:
    /// Any `depthBits` above 0 gives a 24-bit depth buffer with a stencil buffer.
    RenderTexture(int width, int height, int depthBits = 24, TextureFormat format = TextureFormat::RGBA8)
        : Texture(width, height, format), depthBits_(depthBits) {
        wrap = TextureWrap::Clamp;
    }

    /// In data: {"width": 1280, "height": 720, "depth": 24}
    static AssetRef<RenderTexture> Load(const std::string& name);
    static AssetRef<RenderTexture> FromData(const DataReader& data);

    int DepthBits() const { return depthBits_; }
    /// Frees its memory on the graphics processor until it is next used.
    void Release() { gpu.Release(); }
    /// What the cameras drew is only on the graphics processor.
    bool CanUploadAgain() const override { return false; }

private:
    int depthBits_;
};

}  // namespace driftline
