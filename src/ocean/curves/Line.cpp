/*
 * Writes the two end points of a straight line; other indices are ignored.
 */
#include "ocean/curves/Line.h"

#include "engine/assets/RegisterAsset.h"

namespace driftline {

REGISTER_ASSET(Line)

void Line::SetPointRaw(int index, Vector3 point) {
    if (index == 0) p1 = point;
    if (index == 1) p2 = point;
}

}  // namespace driftline
