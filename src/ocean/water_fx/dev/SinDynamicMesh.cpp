/*
 * Rebuilds a square grid each frame with a spacing that follows a sine of the time, while the
 * vertex colours are made on the first pass and reused.
 */
#include "ocean/water_fx/dev/SinDynamicMesh.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(SinDynamicMesh)

void SinDynamicMesh::GenerateMesh() {
    // The factor swings between 0.25 and 0.75, so a size of 0.25 gives a spacing of 0.0625 to
    // 0.1875.
    const float spacing = size * (0.25f * std::sin(Time::Now()) + 0.5f);
    const float half = nPoints / 2.0f;
    const bool needsColors = color.empty();
    mesh = std::make_shared<Mesh>();
    mesh->name = "DynamicMesh";
    for (int row = 0; row < nPoints; ++row) {
        for (int column = 0; column < nPoints; ++column) {
            mesh->vertices.push_back(Vector3(column - half, 0, row - half) * spacing);
            // With 10 points, row 6 and column 8 give 100, just enough for red.
            const float red = row * row + column * column >= nPoints * nPoints ? 1 : 0;
            if (needsColors) color.push_back({red, 0, 0, red});
        }
    }
    mesh->colors = color;
    mesh->AddGridTriangles(nPoints, nPoints);
    mesh->RecalculateNormals();
    mesh->Apply();
    if (filter) filter->mesh = mesh;
}

}  // namespace driftline
