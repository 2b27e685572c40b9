#pragma once

#include "engine/canvas/layout/GridLayoutGroup.h"

namespace driftline {

/// A grid that puts each QKGridCell into the slot of its index.
class QKGridLayoutGroup : public GridLayoutGroup {
public:
    REFLECT_DERIVED(QKGridLayoutGroup, GridLayoutGroup)

    void RecalcLayout();

protected:
    int SlotOf(const RectTransform& child, int childIndex) const override;
};

}  // namespace driftline
