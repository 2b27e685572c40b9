#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace driftline {

/// Paints its material, which must use a decal shader, along its forward axis on whatever lies in its object's unit
/// cube.
class DecalProjector : public Renderer {
public:
    struct Property {
        std::string name;
        Color color{1, 1, 1, 1};

        REFLECT(Property, name, color)
    };

    /// The colours of the material in which this decal differs from the others.
    std::vector<Property> properties{{"_TintColor"}};

    /// Makes changes to `properties` show.
    void UpdateProperties();

    void Collect(const Camera& camera, DrawList& items) override;
    void OnCreate() override { UpdateProperties(); }

    REFLECT_DERIVED(DecalProjector, Renderer, properties)
};

}  // namespace driftline
