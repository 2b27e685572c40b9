#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace driftline {

/// The base of a recycling list's cells. The slot layouts place it by its index, not by its order among its siblings.
class QKGridCell : public Selectable {
public:
    static constexpr int kUnbound = -1;

    int gridCellIndex = 0;
    int dataIndex = 0;
    bool isUsed = true;  ///< False while it waits to be reused.

    REFLECT_DERIVED(QKGridCell, Selectable, gridCellIndex, dataIndex, isUsed)

    QKGridCell() { pressedScale = 0.985f; }

    void StampLayout(LayoutStamp& stamp) override { stamp.Add(gridCellIndex, dataIndex, isUsed); }
};

}  // namespace driftline
