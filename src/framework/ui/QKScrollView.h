#pragma once

#include "framework/ui/QKScrollViewBase.h"

namespace driftline {

/// A long list shown through a small pool of cells. It sits on the object with the ScrollRect.
template <typename TCell, typename TData>
class QKScrollView : public QKScrollViewBase {
public:
    /// Sets both indices of the cell and fills it. The cell may still be bound to another item.
    virtual void DataBind(TData& item, TCell& cell) = 0;
    /// Clears the cell and sets both its indices to QKGridCell::kUnbound.
    virtual void DataUnbind(TCell& cell) = 0;

    virtual TCell* GetCellForDataIndex(int dataIndex) {
        for (const Ref<QKGridCell>& cell : BoundCells()) {
            if (cell && cell->dataIndex == dataIndex) return static_cast<TCell*>(cell.Get());
        }
        return nullptr;
    }

    /// The list is not copied, and has to outlive its use here. The sequence ends a frame after the cells are bound.
    virtual SequenceHandle SetData(std::vector<TData>& items) {
        data = &items;
        return StartSequence(SetupInitialCells());
    }

    /// The bound cells, in binding order.
    std::vector<TCell*> Cells() const {
        std::vector<TCell*> cells;
        for (const Ref<QKGridCell>& cell : BoundCells()) {
            if (cell) cells.push_back(static_cast<TCell*>(cell.Get()));
        }
        return cells;
    }

protected:
    std::vector<TData>* data = nullptr;

private:
    int DataCount() const final { return data ? static_cast<int>(data->size()) : 0; }
    void BindItem(int dataIndex, QKGridCell& cell) final { DataBind((*data)[dataIndex], dynamic_cast<TCell&>(cell)); }
    void UnbindItem(QKGridCell& cell) final { DataUnbind(static_cast<TCell&>(cell)); }
    QKGridCell* FindCell(int dataIndex) final { return GetCellForDataIndex(dataIndex); }
};

}  // namespace driftline
