#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/Reflect.h"

namespace driftline {

class DataReader;

/// Groups of objects that a camera can show or leave out.
enum class Layer { Default, Water, UI, FX, Actors, Scenery, Globe, Preview, Trail };
REFLECT_ENUM(Layer, Default, Water, UI, FX, Actors, Scenery, Globe, Preview, Trail)

/// A set of layers; starts with all of them. In data: a list of names, or {"except": [names]}.
struct LayerMask {
    static constexpr LayerMask Of(std::initializer_list<Layer> layers) {
        LayerMask mask{0};
        for (Layer layer : layers) mask.bits |= 1u << static_cast<int>(layer);
        return mask;
    }
    constexpr bool Contains(Layer layer) const { return (bits & Of({layer}).bits) != 0; }

    uint32_t bits = ~0u;
};

void ReadValue(const DataReader& data, LayerMask& mask);

}  // namespace driftline
