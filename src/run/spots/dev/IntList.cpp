/*
 * Appends at writePos and grows when full: the first Add makes room for 100 elements, the 101st
 * for 200.
 */
#include "run/spots/dev/IntList.h"

namespace driftline {

void IntList::Add(std::int32_t element) {
    if (writePos >= capacity) SetCapacity(capacity + kGrowth);
    elems[writePos++] = element;
}

void IntList::SetCapacity(int size) {
    if (size >= capacity) {
        elems.resize(size);
        capacity = size;
    } else if (writePos == 0) {
        // Only an empty list can shrink; with elements present, a smaller size is ignored.
        elems.assign(size, 0);
        capacity = size;
    }
}

}  // namespace driftline
