#pragma once

#include <cstdint>
#include <vector>

namespace driftline {

/// A list of integers that grows by a hundred at a time and keeps its storage when cleared.
class IntList {
public:
    static constexpr int kGrowth = 100;

    int capacity = 0;               ///< Size of the storage.
    int nElems = 0;                 ///< Elements counted by Clear.
    std::vector<std::int32_t> elems;  ///< The storage, `capacity` long.
    int writePos = 0;               ///< Elements added.

    void Add(std::int32_t element);
    void Clear() { nElems = writePos = 0; }

    int Capacity() const { return capacity; }
    /// Grows the storage to `size`, keeping the elements; an empty list takes fresh storage of exactly that size.
    void SetCapacity(int size);
};

}  // namespace driftline
