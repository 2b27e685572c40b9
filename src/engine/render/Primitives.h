#pragma once

#include "engine/render/Mesh.h"

/// Simple meshes around the origin. Data names those of unit size "builtin/quad", "builtin/plane", "builtin/cube" and
/// "builtin/sphere".
namespace driftline::Primitives {

/// A level grid of vertices facing up, `size` wide along x and z.
AssetRef<Mesh> Plane(Vector2 size, int columns, int rows);
/// The same standing upright in x and y, facing -z.
AssetRef<Mesh> Quad(Vector2 size, int columns, int rows);
AssetRef<Mesh> Cube();
/// A small one is coarse, for what is drawn a few dozen pixels wide.
AssetRef<Mesh> Sphere(bool small = false);

}  // namespace driftline::Primitives
