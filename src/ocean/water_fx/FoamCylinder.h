#pragma once

#include <future>
#include <tuple>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Worker;

/// Makes a tube through a sequence of points, blending their colours along it: the body of the whitewater.
class FoamCylinder : public Component {
public:
    enum class MeshType { PointSequence };
    REFLECT_NESTED_ENUM(MeshType, PointSequence)
    /// Where a point is: at its object's local or world position, or at its stored one.
    enum class Space { Local, World, AbsolutePoint };
    REFLECT_NESTED_ENUM(Space, Local, World, AbsolutePoint)

    struct Point {
        Ref<SceneObject> point;
        Vector3 position{0};
        Color color{1, 1, 1, 1};

        REFLECT(Point, point, position, color)
    };

    MeshType meshType = MeshType::PointSequence;
    Space referenceSpace = Space::World;
    float radius = 1;
    int radialDivisions = 8;
    int heightDivisions = 0;  ///< Extra rings between two points.
    bool capStart = true;
    bool capEnd = true;
    std::vector<Point> points;
    bool loop = false;

    ~FoamCylinder() override;  ///< Waits for a build on another thread.

    /// Builds the tube into the object's MeshFilter. Until then, changes to the fields have no effect.
    void GenerateGeometry();
    /// The same on `worker`, while the frame goes on, for a tube of stored points. The tube is finished by this
    /// frame's late step, and until then neither it nor the fields may be touched.
    void GenerateGeometryOn(Worker& worker);
    void OnLateFrame() override { Settle(); }
    Vector3 GetPosition(int index) const;

    REFLECT(FoamCylinder, meshType, referenceSpace, radius, radialDivisions, heightDivisions, capStart, capEnd, points,
            loop)

private:
    /// The tube where it passes a point.
    struct Joint {
        Vector3 position;
        Vector3 heightAxis;
        Color color;
        float v;
    };

    /// Makes the mesh and gives it to the MeshFilter, which a build on another thread must not do.
    void PrepareMesh();
    void GenerateGeometryPointSequence();
    /// Waits for a build on another thread.
    void Settle();
    /// The direction of each segment, which the joints at both its ends share.
    void MeasureHeadings(int segments);
    /// Sizes the mesh for the tube at once, rather than ring by ring.
    void Allot(int segments);
    int AddCapCenter(const Joint& joint, Vector3 normal, float v);
    Joint JointAt(int index, int segments) const;
    void GenerateCylinder(const Joint& start, const Joint& end, bool isFirst, bool isLast);
    void AddRing(const Joint& start, const Joint& end, float fraction);
    /// The cosine and sine of each radial division, and its texture coordinate around.
    void MeasureAround();

    /// What the triangles depend on: segments, divisions around and along, caps.
    using Layout = std::tuple<int, int, int, bool, bool>;

    AssetRef<Mesh> mesh_;
    Layout layout_{};
    bool keepsLayout_ = false;  ///< While the mesh is rebuilt with its layout, and so its triangles and uv, unchanged.
    std::vector<Vector3> around_;
    std::vector<Vector3> headings_;
    std::size_t written_ = 0;  ///< Vertices of the mesh filled in so far.
    std::future<void> building_;
};

}  // namespace driftline
