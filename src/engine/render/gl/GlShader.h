#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <map>

#include "engine/render/Material.h"

namespace driftline {

/// One compiled variant of a shader, and where its uniforms are. A location of -1 means that it has no such uniform.
struct GlProgram {
    struct Binding {
        const Shader::Property* property;
        GLint location;
    };

    static constexpr GLuint kViewBlock = 0;

    GLuint id = 0;
    GLint model = -1;
    GLint bones = -1;
    GLint sceneDepth = -1;
    GLint vertexData = -1;  ///< A bake's: the mesh's attributes, from GlMesh::VertexData.
    std::array<GLint, Shader::kMostBakeTargets> baked{-1, -1, -1, -1};  ///< What a bake drew, to a baked variant.
    std::vector<Binding> properties;
    double usedInScene = 0;  ///< As GpuSlot::CurrentScene gave when it was last drawn.
};

/// The variants of a shader that have been drawn so far.
class GlShader : public GpuResource {
public:
    ~GlShader() override;

    /// Plain; skinned; the pixel stage that bakes the vertices' work; the stages that read what was baked.
    enum class Stage { Plain, Skinned, Bake, Baked };

    void Upload(const Shader& shader) { shader_ = &shader; }
    /// Throws std::runtime_error with the compiler's message when the variant does not build.
    const GlProgram& Variant(const Shader::Pass& pass, const Material::Keywords& keywords, Stage stage);
    /// Deletes the variants that the current scene has not drawn: each holds a megabyte or more of the driver's
    /// memory, and one that is drawn again compiles again.
    void ReleaseUnusedParts() override;
    /// Defines FLOAT_FILTERING in every shader, for textures that GlTexture::FilterFloats filters; set once.
    static void FilterFloats(bool filter) { filtersFloats_ = filter; }

private:
    static inline bool filtersFloats_ = false;

    std::string Source(const char* stagePreamble, const std::string& defines) const;
    GlProgram Build(const std::string& vertex, const std::string& fragment) const;
    GLuint Compile(GLenum stage, const std::string& source) const;

    const Shader* shader_ = nullptr;  ///< The owner.
    std::map<std::string, GlProgram> variants_;
};

}  // namespace driftline
