#pragma once

#include "engine/animation/SkinnedMeshRenderer.h"

namespace driftline {

/// Logs every way in which two skinned models, or two hierarchies, differ: for checking an exported avatar
/// against the one it should match.
class TestSkinning : public Component {
public:
    Ref<SkinnedMeshRenderer> meshA;
    Ref<SkinnedMeshRenderer> meshB;
    Ref<SceneObject> rootA;
    Ref<SceneObject> rootB;

    /// Both comparisons; returns how many differences were logged.
    int DoTest();
    int CompareSkinning(const SkinnedMeshRenderer& a, const SkinnedMeshRenderer& b);
    int CompareHierarchy(const SceneObject& a, const SceneObject& b);

    REFLECT(TestSkinning, meshA, meshB, rootA, rootB)
};

}  // namespace driftline
