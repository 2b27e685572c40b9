#pragma once

#include <GLES3/gl3.h>

#include "engine/render/GpuSlot.h"

namespace driftline {

class Mesh;

/// A mesh's buffers. The attribute locations are those of common.glsl.
class GlMesh : public GpuResource {
public:
    GlMesh();
    ~GlMesh() override;

    void Upload(const Mesh& mesh);
    /// Draws `indexCount` indices from `firstIndex`; the caller keeps them within IndexCount.
    void Draw(int firstIndex, int indexCount) const;
    int IndexCount() const { return indexCount_; }
    /// The attributes of `mesh`, this one's owner, laid out for a bake; made on the first call after each upload.
    GLuint VertexData(const Mesh& mesh);

    /// Sets what shaders read for the lists that a mesh lacks.
    static void SetAttributeDefaults();

private:
    GLuint layout_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint vertexData_ = 0;
    int indexCount_ = 0;
};

}  // namespace driftline
