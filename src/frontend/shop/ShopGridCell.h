#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/core/Event.h"
#include "framework/ui/QKGridCell.h"

namespace driftline {

/// One entry of the shop display. It only shows: nothing raises its events.
class ShopGridCell : public QKGridCell {
public:
    Ref<Image> iconImage;
    Ref<TextLabel> titleLabel;
    Ref<TextLabel> descriptionLabel;  ///< Optional.
    Ref<TextLabel> priceLabel;
    Ref<TextLabel> rewardAmountLabel;
    REFLECT_DERIVED(ShopGridCell, QKGridCell, iconImage, titleLabel, descriptionLabel, priceLabel, rewardAmountLabel)

    Event<ShopGridCell&, bool> OnSelectionStatusChanged;
    Event<ShopGridCell&> OnCellButtonClicked;
    Event<ShopGridCell&, bool> OnCellButtonPressedDown;

    void OnPointerClick(const PointerEvent&) override {}
};

}  // namespace driftline
