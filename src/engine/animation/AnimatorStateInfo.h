#pragma once

#include "engine/animation/NameHash.h"

namespace driftline {

/// What one layer of an animator is playing. All zeros when there is no such state.
struct AnimatorStateInfo {
    std::int32_t fullPathHash = 0;  ///< Of "Layer.State".
    NameHash name;
    NameHash tag;
    float normalizedTime = 0;  ///< 1 is the end of the first pass; it keeps growing, whether or not the state loops.
    float length = 0;          ///< Seconds per pass.

    bool IsName(NameHash shortOrFull) const { return shortOrFull == name || shortOrFull.value == fullPathHash; }
    bool IsTag(NameHash other) const { return other == tag; }
};

}  // namespace driftline
