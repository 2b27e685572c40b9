#pragma once

#include "engine/canvas/Widget.h"

namespace driftline {

/// Fades, disables or lets fingers through everything in and below its object.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    REFLECT(CanvasGroup, alpha, interactable, blocksRaycasts)
};

}  // namespace driftline
