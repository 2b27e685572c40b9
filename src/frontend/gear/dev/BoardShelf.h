#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class CustomizationScrollView;

/// Development only: fills a board list with every board of the catalogue, outside the customization panel.
class BoardShelf : public Component {
public:
    Ref<CustomizationScrollView> list;
    REFLECT(BoardShelf, list)

    void OnStart() override;
};

}  // namespace driftline
