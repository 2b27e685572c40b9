#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "run/spots/SurfSpot.h"

namespace driftline {

/// The stage list's globe: turns its sphere until the chosen spot faces the camera, which looks along its -z.
class Globe : public Component {
public:
    struct GlobeData {
        SurfSpot spot = SurfSpot::HOSSEGOR;
        Ref<SceneObject> pos;  ///< The spot's marker, a child of the sphere; placed from the two angles below.
        float latitude = 0;    ///< Degrees, north positive.
        float longitude = 0;   ///< Degrees, east positive.
        Quaternion dirToLookAt{1, 0, 0, 0};  ///< The sphere's rotation that brings the marker to the front.
        REFLECT(GlobeData, spot, pos, latitude, longitude)
    };

    static constexpr float kTurnSeconds = 0.75f;

    Ref<SceneObject> sphere;  ///< Unit mesh of radius 0.5, its texture equirectangular from longitude -180.
    std::vector<GlobeData> globeData;
    Event<> OnMapStopped;  ///< Only a turn that reaches its end raises it.
    REFLECT(Globe, sphere, globeData)

    Quaternion rotToLookAt{1, 0, 0, 0};
    SurfSpot cachedSpot = SurfSpot::HOSSEGOR;
    SequenceHandle lookAtSpotRoutine;

    /// Where a place lies on the sphere's surface, in the sphere's own space.
    static Vector3 SurfacePoint(float latitude, float longitude);

    /// Stops a turn under way and eases from wherever the sphere is.
    void GoToSpot(SurfSpot spot);
    /// Snaps straight to the rotation that shows longitude -90 and the equator.
    void GoToIdentity();
    /// The last entry for that spot, or none.
    const GlobeData* GetGlobeData(SurfSpot spot) const;
    /// Of the marker of the spot last turned to; the globe's own position when it has none.
    Vector3 GetSpotWorldPosition() const;

    void OnCreate() override;
    void OnDisable() override;

private:
    Sequence LookAtSpotCR();

    Vector3 markerScale_{1};  ///< As the markers were authored.
};

}  // namespace driftline
