#pragma once

#include "engine/canvas/Widget.h"

namespace driftline {

/// Hides whatever of its children lies outside its upright rectangle, from the eye and from fingers.
class RectMask : public Widget {
public:
    REFLECT(RectMask)
};

}  // namespace driftline
