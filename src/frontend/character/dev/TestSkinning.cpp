/*
 * Compares two skinned meshes and two bone trees, logging each difference and adding it to a
 * count. DoTest runs whichever comparisons have both sides set and returns the sum. The mesh
 * comparison goes from bones to bind poses to vertex data, and the tree comparison calls itself
 * for each pair of children.
 */
#include "frontend/character/dev/TestSkinning.h"


#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

// Exported numbers that agree to this are the same.
constexpr float kSame = 1e-4f;

// The tolerance is absolute and holds for each component by itself: 1.00005 and 1 count as the
// same, 1.001 and 1 don't.
bool Same(const auto& a, const auto& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), decltype(a - b)(kSame)));
}

bool Same(const Matrix4& a, const Matrix4& b) {
    for (int column = 0; column < 4; ++column) {
        if (!Same(a[column], b[column])) return false;
    }
    return true;
}

// Lets an empty bone slot be compared and logged like a named one; two empty slots agree.
const std::string& NameOf(const Ref<SceneObject>& bone) {
    static const std::string missing = "(missing)";
    return bone ? bone->name : missing;
}

}  // namespace

REGISTER_COMPONENT(TestSkinning, DoTest)

int TestSkinning::DoTest() {
    int differences = 0;
    // A pair with one side unset is left out, so a result of 0 can also mean that nothing was
    // compared.
    if (meshA && meshB) differences += CompareSkinning(*meshA, *meshB);
    if (rootA && rootB) differences += CompareHierarchy(*rootA, *rootB);
    Log::Info("Skinning test: {} differences", differences);
    return differences;
}

int TestSkinning::CompareSkinning(const SkinnedMeshRenderer& a, const SkinnedMeshRenderer& b) {
    int differences = 0;
    const auto differ = [&](std::string_view what) {
        Log::Info("{} differs between {} and {}", what, a.Object().name, b.Object().name);
        ++differences;
    };
    if (a.bones.size() != b.bones.size()) differ(fmt::format("bone count ({} against {})", a.bones.size(), b.bones.size()));
    // After a mismatch in size only the shared part is compared, which keeps the indices within
    // both lists. With 30 bones against 32 the count is one difference, and bones 0 to 29 are
    // still checked by name.
    for (size_t i = 0; i < std::min(a.bones.size(), b.bones.size()); ++i) {
        if (NameOf(a.bones[i]) != NameOf(b.bones[i])) differ(fmt::format("bone {} ({} against {})", i, NameOf(a.bones[i]), NameOf(b.bones[i])));
    }
    if (!a.mesh || !b.mesh) {
        // Two absent meshes agree, and a single absent one counts once. Either way there is no
        // vertex data left to compare.
        if (a.mesh != b.mesh) differ("having a mesh");
        return differences;
    }
    const Mesh& ma = *a.mesh;
    const Mesh& mb = *b.mesh;
    if (ma.bindPoses.size() != mb.bindPoses.size()) differ("bind pose count");
    for (size_t i = 0; i < std::min(ma.bindPoses.size(), mb.bindPoses.size()); ++i) {
        if (!Same(ma.bindPoses[i], mb.bindPoses[i])) differ(fmt::format("bind pose {}", i));
    }
    // Weights and joints are separate lists, but a mismatch in either or both counts as one
    // difference.
    if (ma.weights.size() != mb.weights.size() || ma.joints.size() != mb.joints.size()) differ("vertex count");
    for (size_t i = 0; i < std::min(ma.weights.size(), mb.weights.size()); ++i) {
        if (!Same(ma.weights[i], mb.weights[i])) differ(fmt::format("weights of vertex {}", i));
    }
    for (size_t i = 0; i < std::min(ma.joints.size(), mb.joints.size()); ++i) {
        // Joints are indices, so they are compared exactly, without the tolerance.
        if (ma.joints[i] != mb.joints[i]) differ(fmt::format("bone indices of vertex {}", i));
    }
    return differences;
}

int TestSkinning::CompareHierarchy(const SceneObject& a, const SceneObject& b) {
    int differences = 0;
    const auto differ = [&](std::string_view what) {
        Log::Info("{} differs between {} and {}", what, a.name, b.name);
        ++differences;
    };
    if (a.name != b.name) differ("the name");
    if (!Same(a.LocalPosition(), b.LocalPosition())) differ("the position");
    if (!Same(Vector4(a.LocalRotation().x, a.LocalRotation().y, a.LocalRotation().z, a.LocalRotation().w),
              Vector4(b.LocalRotation().x, b.LocalRotation().y, b.LocalRotation().z, b.LocalRotation().w))) {
        differ("the rotation");
    }
    if (!Same(a.LocalScale(), b.LocalScale())) differ("the scale");
    if (a.Children().size() != b.Children().size()) differ("the number of children");
    for (size_t i = 0; i < std::min(a.Children().size(), b.Children().size()); ++i) {
        // Children are paired by position, not by name. An extra child at the front therefore
        // shifts each later pair and can be reported many times over.
        differences += CompareHierarchy(*a.Children()[i], *b.Children()[i]);
    }
    return differences;
}

}  // namespace driftline
