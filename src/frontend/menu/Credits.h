#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class ScrollRect;

/// Rolls the credits by itself whenever the player leaves them alone.
class Credits : public Component {
public:
    void OnDragStart() { CancelAutoScroll(); }
    void OnDragEnd() { RestartAutoScroll(); }
    void CloseBtnPressed() { Object().SetActive(false); }
    void CancelAutoScroll();

    void OnEnable() override { RestartAutoScroll(); }
    void OnDisable() override { CancelAutoScroll(); }

    Ref<ScrollRect> scroll;
    float waitBeforeAutoScroll = 2;  ///< Real seconds.
    float autoScrollSpeed = 150;     ///< Canvas units per second.
    REFLECT(Credits, scroll, waitBeforeAutoScroll, autoScrollSpeed)

private:
    void RestartAutoScroll();
    Sequence AutoScrollCR();

    SequenceHandle autoScrollRoutine_;
};

}  // namespace driftline
