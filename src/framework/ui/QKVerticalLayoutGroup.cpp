/*
 * Places the children of a recycling column along its length, where the first one's index stands
 * in for the rows scrolled away above it. The width is left to the base class.
 */
#include "framework/ui/QKVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/RegisterComponent.h"
#include "framework/ui/QKGridCell.h"

namespace driftline {

REGISTER_COMPONENT(QKVerticalLayoutGroup)

void QKVerticalLayoutGroup::Arrange(Axis axis) {
    if (axis == kHorizontal) return VerticalLayoutGroup::Arrange(axis);
    auto [position, slots] = DivideLength();

    // The rows above the window are closed ones, even when the first cell in it has been opened.
    const auto cellOf = [](const Slot& slot) { return slot.child->GetComponent<QKGridCell>(); };
    // The smallest cell gives the closed height, so at least one must be closed. With 100 and no
    // spacing, a first cell of index 7 starts 700 down; if it is 250 high, the next starts at 950.
    float rowHeight = slots.empty() ? 0 : slots.front().size;
    for (const Slot& slot : slots) {
        if (cellOf(slot)) rowHeight = std::min(rowHeight, slot.size);
    }

    for (const Slot& slot : slots) {
        const QKGridCell* cell = cellOf(slot);
        if (cell && !cell->isUsed) continue;
        const float slotOffset = cell ? (rowHeight + spacing / 2) * cell->gridCellIndex : 0;
        if (&slot == &slots.front()) position += slotOffset;
        if (cell && cell->dataIndex == QKGridCell::kUnbound) {
            // An unbound cell takes no room in the stack.
            PlaceInSlot(slot, axis, slotOffset);
        } else {
            PlaceInSlot(slot, axis, position);
            position += slot.size + spacing;
        }
    }
}

}  // namespace driftline
