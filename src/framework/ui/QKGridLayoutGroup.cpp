#include "framework/ui/QKGridLayoutGroup.h"

#include "engine/scene/RegisterComponent.h"
#include "framework/ui/QKGridCell.h"

namespace driftline {

REGISTER_COMPONENT(QKGridCell)
REGISTER_COMPONENT(QKGridLayoutGroup, RecalcLayout)

void QKGridLayoutGroup::RecalcLayout() {
    Arrange(kHorizontal);
    Arrange(kVertical);
    Rectangle().lastLayout = {};
}

int QKGridLayoutGroup::SlotOf(const RectTransform& child, int childIndex) const {
    const auto* cell = child.GetComponent<QKGridCell>();
    return cell ? cell->gridCellIndex : childIndex;
}

}  // namespace driftline
