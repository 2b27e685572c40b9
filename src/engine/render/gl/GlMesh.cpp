/*
 * Keeps a mesh in buffers on the graphics processor and draws from them. Upload packs the lists
 * that the mesh has into one vertex buffer and records where each begins; LayOut uses that record
 * to describe the same mesh with its position, normal and tangent taken from another buffer. Poses
 * and the vertex data texture are made when asked for and dropped at each Upload, since they stem
 * from the old vertices.
 */
#include "engine/render/gl/GlMesh.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlBake.h"
#include "engine/render/gl/GlPose.h"

namespace driftline {
namespace {

// The order matters: LayOut takes everything up to kTangent as moving with the bones.
enum Location : GLuint { kPosition, kNormal, kTangent, kUv0, kUv1, kUv2, kColor, kJoints, kWeights };

struct Stream {
    Location location;
    GLint components;
    GLenum type;
    const void* data;
    std::size_t size;  ///< In bytes; 0 when the mesh lacks the list.
};

/// How many views a pose that none draws is kept for: a few seconds.
constexpr std::uint64_t kPoseViews = 500;

// Records the buffer bound to GL_ARRAY_BUFFER into the bound vertex array, so both must be bound
// first. Values are not normalised: a joint byte of 3 reaches the shader as 3.
void Point(const GlMesh::Attribute& attribute) {
    glVertexAttribPointer(attribute.location, attribute.components, attribute.type, GL_FALSE, 0,
                          reinterpret_cast<void*>(attribute.offset));
    glEnableVertexAttribArray(attribute.location);
}

}  // namespace

GlMesh::GlMesh() {
    glGenVertexArrays(1, &layout_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
}

GlMesh::~GlMesh() {
    // The poses were built with a reference to this mesh, so they go while its buffers still
    // exist.
    poses_.clear();
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteTextures(1, &vertexData_);
}

void GlMesh::Upload(const Mesh& mesh) {
    glDeleteTextures(1, &vertexData_);
    vertexData_ = 0;
    poses_.clear();
    const auto stream = [&](Location location, GLint components, const auto& list, GLenum type = GL_FLOAT) {
        // A list of another length than the vertices is given size 0 and skipped, as reading it
        // per vertex would run past its end.
        const bool present = list.size() == mesh.vertices.size();
        return Stream{location, components, type, list.data(), present ? list.size() * sizeof(list[0]) : 0};
    };
    const Stream streams[] = {stream(kPosition, 3, mesh.vertices), stream(kNormal, 3, mesh.normals),
                              stream(kTangent, 4, mesh.tangents),  stream(kUv0, 2, mesh.uv0),
                              stream(kUv1, 2, mesh.uv1),           stream(kUv2, 2, mesh.uv2),
                              stream(kColor, 4, mesh.colors),      stream(kJoints, 4, mesh.joints, GL_UNSIGNED_BYTE),
                              stream(kWeights, 4, mesh.weights)};
    std::size_t total = 0;
    for (const Stream& each : streams) total += each.size;

    const GLenum usage = mesh.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Reserves room for all lists, which are then copied in one by one. With 100 vertices,
    // positions, normals and uv0 take 3200 bytes and start at 0, 1200 and 2400.
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, usage);
    attributes_.clear();
    std::size_t offset = 0;
    for (const Stream& each : streams) {
        if (each.size == 0) {
            // The vertex array remembers arrays enabled by an earlier upload. Once disabled, the
            // attribute reads its constant value, such as those of SetAttributeDefaults.
            glDisableVertexAttribArray(each.location);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, each.size, each.data);
        attributes_.push_back({each.location, each.components, each.type, offset});
        Point(attributes_.back());
        offset += each.size;
    }
    // This binding belongs to the vertex array, so layout_ must still be bound here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.triangles.size() * sizeof(Mesh::Index), mesh.triangles.data(), usage);
    indexCount_ = static_cast<int>(mesh.triangles.size());
    vertexCount_ = static_cast<int>(mesh.vertices.size());
}

void GlMesh::DrawLaidOut(GLuint layout, int firstIndex, int indexCount) {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT,
                   reinterpret_cast<void*>(firstIndex * sizeof(Mesh::Index)));
}

// Writes into the vertex array that the caller has bound. `moving` must hold the mesh's own
// positions, normals and tangents as floats, one whole list after another: for 100 vertices with
// all three, at bytes 0, 1200 and 2400.
void GlMesh::LayOut(GLuint moving) const {
    std::size_t movingOffset = 0;
    for (const Attribute& attribute : attributes_) {
        const bool moves = attribute.location <= kTangent;
        glBindBuffer(GL_ARRAY_BUFFER, moves ? moving : vertexBuffer_);
        Point({attribute.location, attribute.components, attribute.type, moves ? movingOffset : attribute.offset});
        if (moves) movingOffset += static_cast<std::size_t>(vertexCount_) * attribute.components * sizeof(float);
    }
    // The position is left out of this list, as the one attribute taken to be present.
    for (const GLuint absent : {kNormal, kTangent, kUv0, kUv1, kUv2, kColor, kJoints, kWeights}) {
        const bool present = std::ranges::any_of(attributes_, [&](const Attribute& a) { return a.location == absent; });
        if (!present) glDisableVertexAttribArray(absent);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
}

GlPose& GlMesh::Posed(const Mesh& mesh, std::span<const Matrix4> bones, std::uint64_t view, Worker* worker) {
    // Adding on the left avoids unsigned wrap-around in early views. A pose last drawn in view 100
    // is dropped from view 601 on.
    std::erase_if(poses_, [&](const auto& pose) { return pose->LastView() + kPoseViews < view; });
    // The address of the bones tells poses apart, so a caller must pass the same array each time
    // to keep its pose.
    auto found = std::ranges::find(poses_, bones.data(), &GlPose::Owner);
    if (found == poses_.end()) {
        // Held by pointer, so a returned reference survives growth of the list; it ends when the
        // pose expires or the mesh is uploaded again.
        poses_.push_back(std::make_unique<GlPose>(*this, bones.data()));
        found = std::prev(poses_.end());
    }
    (*found)->Follow(mesh, bones, view, worker);
    return **found;
}

GLuint GlMesh::VertexData(const Mesh& mesh) {
    // Made at the first request and kept until the next Upload, so `mesh` must be the one last
    // uploaded.
    if (!vertexData_) vertexData_ = GlBake::MakeVertexData(mesh);
    return vertexData_;
}

// These values belong to the context, not to a vertex array, so they serve all meshes. The weights
// 1, 0, 0, 0 put a vertex without joints wholly on its first joint.
void GlMesh::SetAttributeDefaults() {
    glVertexAttrib3f(kNormal, 0, 1, 0);
    glVertexAttrib4f(kTangent, 1, 0, 0, 1);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    glVertexAttrib4f(kWeights, 1, 0, 0, 0);
}

}  // namespace driftline
