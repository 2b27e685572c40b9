/*
 * Poses a mesh's vertices on the processor and streams them into a buffer that a vertex array of
 * its own reads. Follow starts the work, on a worker if it is given one, and Draw waits for it,
 * sends a new result once and draws. The job reads bones_ and fills posed_, so Settle has to come
 * before either is used again.
 */
#include "engine/render/gl/GlPose.h"

#include <algorithm>

#include "engine/core/Worker.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlMesh.h"

namespace driftline {
namespace {

template <class List>
std::size_t BytesOf(const List& list) {
    return list.size() * sizeof(list[0]);
}

}  // namespace

GlPose::GlPose(const GlMesh& mesh, const Matrix4* owner) : owner_(owner) {
    glGenVertexArrays(1, &layout_);
    glGenBuffers(1, &moving_);
    glBindVertexArray(layout_);
    mesh.LayOut(moving_);
}

GlPose::~GlPose() {
    // The job writes into this object, so it must end before the members go. This waits rather
    // than gets, since get would rethrow the job's exception out of a destructor.
    if (posing_.valid()) posing_.wait();
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(1, &moving_);
}

void GlPose::Follow(const Mesh& mesh, std::span<const Matrix4> bones, std::uint64_t view, Worker* worker) {
    lastView_ = view;
    if (followed_ && std::ranges::equal(bones, bones_)) return;
    Settle();
    bones_.assign(bones.begin(), bones.end());
    followed_ = unsent_ = true;
    // The mesh is captured by reference, so it must outlive the job and stay unchanged until
    // Settle.
    const auto pose = [this, &mesh] { posed_.Pose(mesh, bones_); };
    if (worker) {
        posing_ = worker->Run(pose);
    } else {
        pose();
    }
}

void GlPose::Settle() {
    if (posing_.valid()) posing_.get();
}

void GlPose::Upload() {
    unsent_ = false;
    // The offsets follow the packing that LayOut expects: positions, normals, tangents. An empty
    // list takes no room.
    const std::size_t positions = BytesOf(posed_.positions), normals = BytesOf(posed_.normals);
    glBindBuffer(GL_ARRAY_BUFFER, moving_);
    // Orphaned, so that a renderer still reading the last pose need not be waited for.
    glBufferData(GL_ARRAY_BUFFER, positions + normals + BytesOf(posed_.tangents), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, positions, posed_.positions.data());
    glBufferSubData(GL_ARRAY_BUFFER, positions, normals, posed_.normals.data());
    glBufferSubData(GL_ARRAY_BUFFER, positions + normals, BytesOf(posed_.tangents), posed_.tangents.data());
}

void GlPose::Draw(int firstIndex, int indexCount) {
    Settle();
    if (unsent_) Upload();
    GlMesh::DrawLaidOut(layout_, firstIndex, indexCount);
}

}  // namespace driftline
