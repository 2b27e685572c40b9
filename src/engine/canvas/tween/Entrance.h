#pragma once

#include "engine/canvas/Widget.h"

namespace driftline {

/// Eases its object in whenever it is activated, in real time. Only the picture moves: fingers and layouts find the
/// object where it belongs from the first frame.
class Entrance : public Widget {
public:
    Vector2 fromOffset{0, -24};
    float fromScale = 1;
    float duration = 0.25f;
    float delay = 0;

    REFLECT(Entrance, fromOffset, fromScale, duration, delay)

    /// Eased, 0 to 1.
    float Progress() const;

protected:
    void OnEnable() override;

private:
    float startTime_ = 0;
};

}  // namespace driftline
