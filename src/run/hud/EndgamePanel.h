#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class AnimatedCounterLabel;
class TextLabel;

/// The result of a heat or of the whole stage.
class EndgamePanel : public Component {
public:
    Ref<SceneObject> container;
    Ref<TextLabel> stageLabel;
    Ref<AnimatedCounterLabel> scoreLabel;

    void Show(float score);
    void HidePanel() { container->SetActive(false); }

    REFLECT(EndgamePanel, container, stageLabel, scoreLabel)
};

}  // namespace driftline
