#pragma once

#include "engine/canvas/layout/StackLayoutGroup.h"

namespace driftline {

/// A column that starts at the slot of its first QKGridCell and stacks the others under it. The slot counts only half
/// the spacing, so a long list keeps its gaps inside the cells and leaves `spacing` at 0.
class QKVerticalLayoutGroup : public VerticalLayoutGroup {
public:
    REFLECT_DERIVED(QKVerticalLayoutGroup, VerticalLayoutGroup)

    void Arrange(Axis axis) override;
};

}  // namespace driftline
