#pragma once

#include "framework/ui/QKScrollView.h"
#include "frontend/shop/ShopGridCell.h"
#include "frontend/shop/ShopItemData.h"
#include "frontend/shop/ShopItemsData.h"

namespace driftline {

/// The grid of the shop display.
class ShopScrollView : public QKScrollView<ShopGridCell, ShopItemData> {
public:
    AssetRef<ShopItemsData> itemsData;
    REFLECT_DERIVED(ShopScrollView, QKScrollViewBase, itemsData)

    /// The list lives here from now on.
    SequenceHandle SetItems(std::vector<ShopItemData> items);

    void DataBind(ShopItemData& data, ShopGridCell& cell) override;
    void DataUnbind(ShopGridCell& cell) override;

    // The shop only displays: these do nothing.
    void HandleOnCellSelected(ShopGridCell&, bool) {}
    void HandleOnCellBtnClicked(ShopGridCell&) {}
    void HandleOnCellPressedDown(ShopGridCell&, bool) {}

private:
    void Unsubscribe(ShopGridCell& cell);

    std::vector<ShopItemData> items_;
};

/// The shop screen, which lists the hub's shop entries afresh at every opening.
class ShopPanel : public Component {
public:
    Ref<ShopScrollView> scrollView;
    REFLECT(ShopPanel, scrollView)

    void OnEnable() override;

private:
    Sequence DelayedFillCR(std::vector<ShopItemData> items);
};

}  // namespace driftline
