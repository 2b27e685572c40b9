#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// Shows only the 3D scenery that the current screen needs.
class MenusOptimization : public Component {
public:
    enum class VisibilityObj { SURFER, SURF_SPOT, GLOBE };
    REFLECT_NESTED_ENUM(VisibilityObj, SURFER, SURF_SPOT, GLOBE)

    struct VisibilityObjRef {
        std::string tag;
        Ref<SceneObject> obj;  ///< Found by its tag when not given, and again once it is destroyed.
        REFLECT(VisibilityObjRef, tag, obj)
    };

    /// Takes effect when the screens have changed over; a later request replaces a pending one.
    void ShowVisibilityObjects(std::vector<VisibilityObj> types);

    OrderedMap<VisibilityObj, std::vector<VisibilityObjRef>> visibiltyObjects;
    REFLECT(MenusOptimization, visibiltyObjects)

private:
    Sequence ShowCR(std::vector<VisibilityObj> types);

    SequenceHandle routine_;
};

}  // namespace driftline
