#pragma once

#include "engine/render/MeshFilter.h"

namespace driftline {

/// A grid that pulses, built anew every frame, with one red corner.
class SinDynamicMesh : public Component {
public:
    int nPoints = 10;
    float size = 0.25f;
    AssetRef<Mesh> mesh;
    Ref<MeshFilter> filter;
    std::vector<Color> color;

    void GenerateMesh();

    void OnStart() override { filter = GetComponent<MeshFilter>(); }
    void OnFrame() override { GenerateMesh(); }

    REFLECT(SinDynamicMesh, nPoints, size)
};

}  // namespace driftline
