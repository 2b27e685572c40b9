/*
 * Builds meshes as vertices, texture coordinates, normals and triangles. Plane, Quad and Sphere
 * each hand Surface a function from texture coordinate to position, and Surface lays out the grid
 * row by row, joins it and derives the normals. Cube fills its mesh itself, because faces that met
 * in shared vertices could not each have a flat normal.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <numbers>

namespace driftline::Primitives {
namespace {

// Counts columns of vertices, not segments: the last column lies on the first with uv.x = 1
// instead of 0, so 97 columns make 96 segments.
constexpr int kSphereMeridians = 97;  // smooth enough for the globe of the stage screen
constexpr int kSphereParallels = 49;
// Smooth at a few dozen pixels across, with a thirtieth of the vertices: a software renderer shades them one by one.
constexpr int kSmallSphereMeridians = 17;
constexpr int kSmallSphereParallels = 9;

/// A grid whose vertices `place` positions from their texture coordinates.
template <class Place>
AssetRef<Mesh> Surface(int columns, int rows, Place place) {
    auto mesh = std::make_shared<Mesh>();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Dividing by one less than the count makes the last vertex land on 1, so both counts
            // must be at least 2.
            const Vector2 uv = Vector2(column, row) / Vector2(columns - 1, rows - 1);
            mesh->uv0.push_back(uv);
            mesh->vertices.push_back(place(uv));
        }
    }
    mesh->AddGridTriangles(columns, rows);
    mesh->RecalculateNormals();
    mesh->Apply();
    return mesh;
}

}  // namespace

AssetRef<Mesh> Plane(Vector2 size, int columns, int rows) {
    return Surface(columns, rows,
                   [&](Vector2 uv) { return Vector3((uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y); });
}

AssetRef<Mesh> Quad(Vector2 size, int columns, int rows) {
    return Surface(columns, rows, [&](Vector2 uv) { return Vector3((uv - 0.5f) * size, 0); });
}

AssetRef<Mesh> Cube() {
    auto mesh = std::make_shared<Mesh>();
    for (int face = 0; face < 6; ++face) {
        Vector3 normal(0), across(0);
        // Faces 0 to 2 look along +x, +y and +z, faces 3 to 5 the opposite ways. `along` changes
        // sign with the normal, which keeps the corners in the same turning order seen from
        // outside.
        normal[face % 3] = face < 3 ? 1 : -1;
        across[(face + 1) % 3] = 1;
        const Vector3 along = glm::cross(across, normal);
        for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            mesh->vertices.push_back(normal * 0.5f + across * (uv.x - 0.5f) + along * (uv.y - 0.5f));
            mesh->normals.push_back(normal);
            mesh->uv0.push_back(uv);
        }
        // Each face owns four vertices in a row: face 2 uses 8 to 11, as triangles 8, 9, 10 and 8,
        // 10, 11.
        mesh->AddTriangle(4 * face, 4 * face + 1, 4 * face + 2);
        mesh->AddTriangle(4 * face, 4 * face + 2, 4 * face + 3);
    }
    mesh->Apply();
    return mesh;
}

AssetRef<Mesh> Sphere(bool small) {
    const int meridians = small ? kSmallSphereMeridians : kSphereMeridians;
    const int parallels = small ? kSmallSphereParallels : kSphereParallels;
    // The radius is 0.5, so twice a position is its unit normal. uv (0, 0.5) gives (0.5, 0, 0),
    // and the whole row at uv.y = 1 gathers at the pole (0, 0.5, 0).
    auto mesh = Surface(meridians, parallels, [](Vector2 uv) {
        const float longitude = uv.x * 2 * std::numbers::pi_v<float>;
        const float latitude = (uv.y - 0.5f) * std::numbers::pi_v<float>;
        const float ring = std::cos(latitude);
        return 0.5f * Vector3(ring * std::cos(longitude), std::sin(latitude), ring * std::sin(longitude));
    });
    // Averaged normals would crease along the seam.
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) mesh->normals[i] = mesh->vertices[i] * 2.0f;
    return mesh;
}

}  // namespace driftline::Primitives
