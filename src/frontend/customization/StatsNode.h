#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"

namespace driftline {

/// One bar of the stats panel, with its number.
class StatsNode : public Component {
public:
    enum class NumberState { NONE, POSITIVE, NEGATIVE };

    Ref<Image> statFill;
    Ref<Image> prospectiveFill;  ///< Lies behind the other.
    Ref<TextLabel> statText;
    float offsetForZero = 50;  ///< How far in the right edge of an empty bar is.
    Color normalColor, negativeColor, positiveColor;
    AssetRef<Sprite> positiveSprite, negativeSprite;
    float maxStat = 10;
    REFLECT(StatsNode, statFill, prospectiveFill, statText, offsetForZero, normalColor, negativeColor, positiveColor,
            positiveSprite, negativeSprite, maxStat)

    void SetStat(float mainStat, float prospectiveStat, NumberState state);

private:
    void Fill(Image& bar, float value) const;
};

}  // namespace driftline
