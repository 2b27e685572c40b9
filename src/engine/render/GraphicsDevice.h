#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"

namespace driftline {

struct GlProgram;
class GlMesh;
class GlBake;
class GlPose;
class Worker;

/// What every shader knows about the view: the block "View" of common.glsl, member for member.
struct ViewUniforms {
    Matrix4 view{1};
    Matrix4 projection{1};
    Matrix4 viewProjection{1};
    Vector3 cameraPosition{0};
    float time = 0;
    Vector3 sunDirection{0, 1, 0};
    float nearClip = 0;
    Vector3 sunColor{0};
    float farClip = 1;
    Vector3 ambientColor{1};
    float padding = 0;
    Vector3 fogColor{0};
    float fogDensity = 0;
    Vector4 skyTint{1};
    Vector2 targetSize{1};    ///< Of the viewport, in its own pixels; filled in by the device.
    Vector2 targetOrigin{0};  ///< Likewise.
};

enum class Antialiasing { Off, OnHardware, Always };

/// Draws items into render textures with OpenGL ES 3.0. Needs a current context all its life.
class GraphicsDevice {
public:
    explicit GraphicsDevice(Antialiasing antialiasing);
    GraphicsDevice(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    /// Starts drawing into `viewport`, given in fractions of `target`; a mirrored view is flipped left to right.
    void BeginView(const RenderTexture& target, const Rect& viewport, ViewUniforms uniforms, bool mirrored = false);
    /// Clears the viewport's depth and stencil, and its colour when one is given.
    void Clear(std::optional<Color> color);
    /// Starts what of the view's items can be worked out beside the drawing; Draw waits for it where it must.
    void Prepare(std::span<const DrawItem> items);
    void Draw(const DrawItem& item);
    /// Uploads the texture now rather than at its first drawing.
    void Upload(const Texture& texture);
    /// Makes the depth drawn so far what shaders read as the scene's. The first shader to read it does so by itself.
    void CaptureDepth();
    /// Fills `target` with `source` drawn through `material`, which may still read the depth of the view that it ends.
    void Blit(const Texture& source, const RenderTexture& target, const Material& material);

    /// Copies `picture` to the window, whose size it must have.
    void Present(const RenderTexture& picture);
    /// Waits for the drawing to finish.
    Picture Read(const RenderTexture& picture);
    void Finish();
    /// Makes a software renderer let go of what it keeps of frames drawn long ago, such as the textures that they read.
    void FreeHandedOverParts();

    /// Whether shaders that ask for it have their vertices worked out by the pixel stage (see Shader::bakeTargets).
    bool BakesVertices() const { return bakesVertices_; }
    /// Whether skinned meshes are posed by the processor rather than in the vertex stage (see GlPose).
    bool PosesOnProcessor() const { return posesOnProcessor_; }
    /// Lets a test draw skinned meshes both ways.
    void PoseOnProcessor(bool onProcessor) { posesOnProcessor_ = onProcessor; }
    /// The draw calls since this was last asked.
    int TakeDrawCalls() { return std::exchange(drawCalls_, 0); }

private:
    /// Draws the vertex work of `item` into the bake's targets, then returns to the view.
    void BakeVertices(const GlProgram& program, const DrawItem& item, GlMesh& mesh);
    void BindBaked(const GlProgram& program);
    /// Draws the triangles, letting a software renderer's pixel threads start on them while this one goes on.
    void DrawHandingOver(const GlMesh& mesh, GlPose* pose, int firstIndex, int indexCount);
    void BindProperties(const GlProgram& program, const DrawItem& item);
    /// Points the sampler at `location` to the next free texture unit and makes that unit active.
    void TakeUnit(int location);
    void Scissor(const Rect& fraction) const;
    const Texture& FlatTexture(Vector4 color);

    int samples_ = 0;
    int drawCalls_ = 0;
    std::uint64_t views_ = 0;
    bool mirrored_ = false;
    bool bakesVertices_ = false;
    bool posesOnProcessor_ = false;
    bool handsOver_ = false;
    int indicesSinceHandOver_ = 0;
    int units_ = 0;             ///< Texture units taken by the program being bound.
    unsigned coverLayout_ = 0;  ///< No attributes: a bake's triangle is made of its vertices' numbers.
    std::unique_ptr<GlBake> bake_;
    std::unique_ptr<Worker> poser_;  ///< Poses skinned meshes under a software renderer.
    unsigned viewBuffer_ = 0;
    unsigned sceneDepth_ = 0;
    const RenderTexture* target_ = nullptr;
    Rect viewport_;  ///< In pixels.
    ViewUniforms view_;
    AssetRef<Mesh> fullScreenQuad_;
    std::map<std::uint32_t, Texture> flatTextures_;
    RenderTexture emptyPartTarget_{64, 64, 0};  ///< What the parts handed over to free the queue clear.
};

}  // namespace driftline
