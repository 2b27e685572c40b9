/*
 * Fills the shop grid one frame after its panel is enabled. ShopPanel takes the entries from the
 * hub and passes them to ShopScrollView, which keeps the list and writes an entry into the cell it
 * is given. Binding adds the cell's event handlers and unbinding removes them, so a reused cell
 * carries one set at a time.
 */
#include "frontend/shop/ShopScrollView.h"

#include "engine/scene/RegisterComponent.h"
#include "run/hub/GameManager.h"

namespace driftline {

REGISTER_COMPONENT(ShopScrollView)
REGISTER_COMPONENT(ShopGridCell)
REGISTER_COMPONENT(ShopPanel)

SequenceHandle ShopScrollView::SetItems(std::vector<ShopItemData> items) {
    // Kept in a member, because the parameter is gone once this returns.
    items_ = std::move(items);
    return SetData(items_);
}

void ShopScrollView::DataBind(ShopItemData& data, ShopGridCell& cell) {
    // Removing first means that binding a cell twice in a row still leaves each handler added
    // once.
    Unsubscribe(cell);
    cell.dataIndex = data.index;
    const ShopItemsData::ShopIcon* icon =
        itemsData ? itemsData->GetShopIcon(ShopItemsData::ShopPurchaseType::COINS, data.currencyReward) : nullptr;
    if (icon && cell.iconImage) cell.iconImage->sprite = icon->sprite;
    if (cell.titleLabel) cell.titleLabel->text = data.displayName;
    if (cell.descriptionLabel) cell.descriptionLabel->text = data.description;
    if (cell.priceLabel) cell.priceLabel->text = data.priceString;
    if (cell.rewardAmountLabel) cell.rewardAmountLabel->text = std::to_string(data.currencyReward);
    cell.gridCellIndex = data.index;
    cell.OnSelectionStatusChanged.Add(this, &ShopScrollView::HandleOnCellSelected);
    cell.OnCellButtonClicked.Add(this, &ShopScrollView::HandleOnCellBtnClicked);
    cell.OnCellButtonPressedDown.Add(this, &ShopScrollView::HandleOnCellPressedDown);
}

void ShopScrollView::DataUnbind(ShopGridCell& cell) {
    Unsubscribe(cell);
    cell.dataIndex = cell.gridCellIndex = QKGridCell::kUnbound;
}

void ShopScrollView::Unsubscribe(ShopGridCell& cell) {
    cell.OnSelectionStatusChanged.Remove(this, &ShopScrollView::HandleOnCellSelected);
    cell.OnCellButtonClicked.Remove(this, &ShopScrollView::HandleOnCellBtnClicked);
    cell.OnCellButtonPressedDown.Remove(this, &ShopScrollView::HandleOnCellPressedDown);
}

void ShopPanel::OnEnable() {
    const GameManager* hub = GameManager::Instance();
    StartSequence(DelayedFillCR(hub ? hub->GetAllShopItemsData() : std::vector<ShopItemData>{}));
}

// Takes the list by value so that the sequence owns it across the wait, after OnEnable has
// returned.
Sequence ShopPanel::DelayedFillCR(std::vector<ShopItemData> items) {
    co_await Wait::Frame();
    if (scrollView) scrollView->SetItems(std::move(items));
}

}  // namespace driftline
