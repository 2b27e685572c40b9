#include "engine/render/GraphicsDevice.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/packing.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Worker.h"
#include "engine/platform/Device.h"
#include "engine/render/Primitives.h"
#include "engine/render/gl/GlBake.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlPose.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlState.h"
#include "engine/render/gl/GlTexture.h"

namespace driftline {
namespace {

constexpr int kSamples = 4;  // The most that every ES 3.0 device offers.
// A software renderer's pixel threads wait until the scene is handed over; this much shading is worth the copy of
// the picture between two handovers that it costs them, and the wait of all of them for the slowest at its end.
constexpr int kIndicesPerHandOver = 3 * 15000;
constexpr Rect kWhole{0, 0, 1, 1};
// Enough to walk the whole queue of a software renderer's frame parts: more than the busiest drawing has it make.
constexpr int kEmptyParts = 8;

bool HasExtension(std::string_view wanted) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)) == wanted) return true;
    }
    return false;
}

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* software) { return name.find(software) != name.npos; });
}

GlTexture& TwinOf(const Texture& texture) {
    return texture.gpu.Sync<GlTexture>(texture);
}

/// The whole pixels of `area` that `fraction` covers.
Rect PixelsOf(const Rect& fraction, const Rect& area) {
    const float left = std::round(fraction.x * area.width);
    const float bottom = std::round(fraction.y * area.height);
    const float right = std::round((fraction.x + fraction.width) * area.width);
    const float top = std::round((fraction.y + fraction.height) * area.height);
    return {area.x + left, area.y + bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

}  // namespace

GraphicsDevice::GraphicsDevice(Antialiasing antialiasing)
    : bake_(std::make_unique<GlBake>()), fullScreenQuad_(Primitives::Quad(Vector2(2), 2, 2)) {
    const bool software = IsSoftwareRenderer();
    Service<Device>().graphicsDeviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Service<Device>().graphicsDeviceVendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    Service<Device>().graphicsDeviceVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Service<Device>().graphicsDeviceType = "OpenGLES3";
    if (antialiasing == Antialiasing::Always || (antialiasing == Antialiasing::OnHardware && !software)) {
        samples_ = kSamples;
    }
    // Blending two levels doubles a software renderer's texture work, and at this game's texture scales it shows
    // no difference: the water's detail, the costliest, looks the same to the pixel's third of a percent.
    GlTexture::BlendMipLevels(!software);
    // One fetch in place of the four of filtering by hand, which costs a software renderer dearly in vertex shaders.
    const bool filtersFloats = HasExtension("GL_OES_texture_float_linear");
    GlTexture::FilterFloats(filtersFloats);
    GlShader::FilterFloats(filtersFloats);
    bakesVertices_ = software && HasExtension("GL_EXT_color_buffer_float");
    posesOnProcessor_ = software;
    handsOver_ = software;
    glGenBuffers(1, &viewBuffer_);
    glGenVertexArrays(1, &coverLayout_);
    glDisable(GL_DITHER);
    GlMesh::SetAttributeDefaults();
}

GraphicsDevice::~GraphicsDevice() {
    glDeleteBuffers(1, &viewBuffer_);
    glDeleteVertexArrays(1, &coverLayout_);
}

void GraphicsDevice::BeginView(const RenderTexture& target, const Rect& viewport, ViewUniforms uniforms,
                               bool mirrored) {
    target_ = &target;
    ++views_;
    mirrored_ = mirrored;
    sceneDepth_ = 0;
    viewport_ = PixelsOf(viewport, {0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())});
    TwinOf(target).BindTarget(samples_);
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);

    view_ = uniforms;
    if (mirrored) view_.projection = glm::scale(Matrix4(1), Vector3(-1, 1, 1)) * view_.projection;
    view_.viewProjection = view_.projection * view_.view;
    view_.targetSize = {viewport_.width, viewport_.height};
    view_.targetOrigin = {viewport_.x, viewport_.y};
    glBindBufferBase(GL_UNIFORM_BUFFER, GlProgram::kViewBlock, viewBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(view_), &view_, GL_STREAM_DRAW);
}

void GraphicsDevice::Clear(std::optional<Color> color) {
    Scissor(kWhole);
    glColorMask(true, true, true, true);
    glDepthMask(true);
    glStencilMask(~0u);
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GraphicsDevice::Draw(const DrawItem& item) {
    const Material& material = *item.material;
    if (!material.shader || item.mesh->triangles.empty()) return;
    GlMesh& mesh = item.mesh->gpu.Sync<GlMesh>(*item.mesh);
    GlShader& shader = material.shader->gpu.Sync<GlShader>(*material.shader);
    const bool bakes = bakesVertices_ && material.shader->bakeTargets > 0 && item.bones.empty();
    GlPose* pose = posesOnProcessor_ && !item.bones.empty() ? &mesh.Posed(*item.mesh, item.bones, views_) : nullptr;
    using enum GlShader::Stage;
    const GlShader::Stage stage = bakes ? Baked : item.bones.empty() || pose ? Plain : Skinned;
    const bool mirrored = (glm::determinant(glm::mat3(item.model)) < 0) != mirrored_;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    Scissor(item.scissor.value_or(kWhole));

    for (const Shader::Pass& pass : material.shader->passes) {
        if (!pass.keyword.empty() && !material.IsKeywordEnabled(pass.keyword)) continue;
        if (bakes) BakeVertices(shader.Variant(pass, material.EnabledKeywords(), Bake), item, mesh);
        const GlProgram& program = shader.Variant(pass, material.EnabledKeywords(), stage);
        glUseProgram(program.id);
        BindProperties(program, item);
        if (bakes) BindBaked(program);
        ApplyRenderState(pass.state, material);
        DrawHandingOver(mesh, pose, item.firstIndex, item.indexCount);
        ++drawCalls_;
    }
}

void GraphicsDevice::Prepare(std::span<const DrawItem> items) {
    if (!posesOnProcessor_) return;
    if (!poser_) poser_ = std::make_unique<Worker>();
    for (const DrawItem& item : items) {
        if (item.bones.empty()) continue;
        item.mesh->gpu.Sync<GlMesh>(*item.mesh).Posed(*item.mesh, item.bones, views_, poser_.get());
    }
}

void GraphicsDevice::DrawHandingOver(const GlMesh& mesh, GlPose* pose, int firstIndex, int indexCount) {
    const int available = std::max(mesh.IndexCount() - firstIndex, 0);
    const int count = indexCount < 0 ? available : std::min(indexCount, available);
    const auto draw = [&](int first, int length) { pose ? pose->Draw(first, length) : mesh.Draw(first, length); };
    if (!handsOver_) {
        draw(firstIndex, count);
        return;
    }
    for (int done = 0; done < count;) {
        const int part = std::min(count - done, kIndicesPerHandOver - indicesSinceHandOver_);
        draw(firstIndex + done, part);
        done += part;
        indicesSinceHandOver_ += part;
        if (indicesSinceHandOver_ < kIndicesPerHandOver) continue;
        glFlush();
        indicesSinceHandOver_ = 0;
    }
}

void GraphicsDevice::BakeVertices(const GlProgram& program, const DrawItem& item, GlMesh& mesh) {
    bake_->BindTargets(static_cast<int>(item.mesh->vertices.size()), item.material->shader->bakeTargets);
    for (const GLenum off : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_BLEND, GL_CULL_FACE}) glDisable(off);
    glColorMask(true, true, true, true);
    glUseProgram(program.id);
    BindProperties(program, item);
    TakeUnit(program.vertexData);
    glBindTexture(GL_TEXTURE_2D, mesh.VertexData(*item.mesh));
    glBindVertexArray(coverLayout_);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    TwinOf(*target_).BindTarget(samples_);
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    Scissor(item.scissor.value_or(kWhole));
}

void GraphicsDevice::BindBaked(const GlProgram& program) {
    for (int target = 0; target < Shader::kMostBakeTargets; ++target) {
        if (program.baked[target] < 0) continue;
        TakeUnit(program.baked[target]);
        glBindTexture(GL_TEXTURE_2D, bake_->Targets()[target]);
    }
}

void GraphicsDevice::Upload(const Texture& texture) {
    TwinOf(texture);
}

void GraphicsDevice::CaptureDepth() {
    sceneDepth_ = TwinOf(*target_).CopyDepth();
}

void GraphicsDevice::Blit(const Texture& source, const RenderTexture& target, const Material& material) {
    const unsigned depth = sceneDepth_;
    BeginView(target, kWhole, view_);
    sceneDepth_ = depth;
    Draw({.mesh = fullScreenQuad_.get(), .material = &material, .texture = &source});
}

void GraphicsDevice::Present(const RenderTexture& picture) {
    const int width = picture.Width(), height = picture.Height();
    TwinOf(picture).BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture GraphicsDevice::Read(const RenderTexture& picture) {
    Picture pixels{picture.Width(), picture.Height(),
                   std::vector<std::uint8_t>(4 * picture.Width() * picture.Height())};
    TwinOf(picture).BindForReading();
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    return pixels;
}

void GraphicsDevice::Finish() {
    glFinish();
}

/// A software renderer keeps each part of a frame that it was handed, the triangles sorted by tile and the textures
/// and buffers that they read, until it takes that part's place in its queue for a new one; and it takes the first
/// free place from the front. The places behind, used only when the drawing was busiest, go on holding what they last
/// drew, textures that the game deleted long ago among them. Empty parts handed over one after another, each while
/// the one before is still being drawn, walk the queue and free it.
void GraphicsDevice::FreeHandedOverParts() {
    if (!handsOver_) return;
    TwinOf(emptyPartTarget_).BindTarget(0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    for (int part = 0; part < kEmptyParts; ++part) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
}

void GraphicsDevice::BindProperties(const GlProgram& program, const DrawItem& item) {
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(item.model));
    if (!item.bones.empty()) {
        const int count = std::min<int>(item.bones.size(), DrawItem::kMaxBones);
        glUniformMatrix4fv(program.bones, count, GL_FALSE, glm::value_ptr(item.bones.front()));
    }
    units_ = 0;
    for (const auto& [property, location] : program.properties) {
        if (property->type == Shader::Property::Type::Float) {
            glUniform1f(location, item.material->GetFloat(property->name));
        } else if (property->type == Shader::Property::Type::Vector) {
            glUniform4fv(location, 1, glm::value_ptr(item.material->GetVector(property->name)));
        } else {
            const bool replaced = item.texture && property->name == "_MainTex";
            const Texture* texture = replaced ? item.texture : item.material->GetTexture(property->name).get();
            TakeUnit(location);
            glBindTexture(GL_TEXTURE_2D, TwinOf(texture ? *texture : FlatTexture(property->value)).Resolved());
        }
    }
    if (program.sceneDepth < 0) return;
    TakeUnit(program.sceneDepth);
    if (!sceneDepth_) CaptureDepth();
    glBindTexture(GL_TEXTURE_2D, sceneDepth_);
}

void GraphicsDevice::TakeUnit(GLint location) {
    // The unit is chosen before the texture is fetched, since fetching may upload, which binds.
    glActiveTexture(GL_TEXTURE0 + units_);
    glUniform1i(location, units_++);
}

void GraphicsDevice::Scissor(const Rect& fraction) const {
    const Rect pixels = PixelsOf(fraction, viewport_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
}

const Texture& GraphicsDevice::FlatTexture(Vector4 color) {
    const auto [entry, isNew] = flatTextures_.try_emplace(glm::packUnorm4x8(color), 1, 1);
    if (isNew) {
        entry->second.filter = TextureFilter::Point;
        entry->second.SetPixels(std::array{Color{color.x, color.y, color.z, color.w}});
    }
    return entry->second;
}

}  // namespace driftline
