/*
 * Checks that laying a grid's triangles from the last row changes their order and nothing else.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Mesh.h"

namespace driftline {
namespace {

TEST(MeshTest, AGridLaidFromItsLastRowHasTheSameTrianglesAndStartsThere) {
    constexpr int kColumns = 4, kRows = 3;
    Mesh fromFirst, fromLast;
    fromFirst.AddGridTriangles(kColumns, kRows);
    fromLast.AddGridTriangles(kColumns, kRows, true);
    // Two triangles fill each cell: 3 x 2 cells of 6 indices make 36.
    ASSERT_EQ(fromLast.triangles.size(), std::size_t{(kColumns - 1) * (kRows - 1) * 6});
    EXPECT_GE(fromLast.triangles.front(), kColumns) << "its first triangle joins the last two rows";

    const auto corners = [](const Mesh& mesh) {
        std::vector<std::array<Mesh::Index, 3>> triangles;
        for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
            triangles.push_back({mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]});
        }
        // Sorting removes the order of the triangles but keeps the corner order within each, so a
        // flipped winding would still fail.
        std::ranges::sort(triangles);
        return triangles;
    };
    EXPECT_EQ(corners(fromLast), corners(fromFirst));
}

}  // namespace
}  // namespace driftline
