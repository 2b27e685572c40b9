/*
 * Reads a layer mask from a list of names or its complement.
 */
#include "engine/scene/Layer.h"

#include "engine/assets/ReadData.h"

namespace driftline {

void ReadValue(const DataReader& data, LayerMask& mask) {
    if (data.IsObject()) {
        // {"except": ["UI"]} reads 1 << 2 = 4 and inverts it, leaving every bit but that one.
        mask.bits = ~ReadAs<LayerMask>(data.Member("except")).bits;
        return;
    }
    mask.bits = 0;
    for (Layer layer : ReadAs<std::vector<Layer>>(data)) mask.bits |= LayerMask::Of({layer}).bits;
}

}  // namespace driftline
