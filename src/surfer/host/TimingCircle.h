#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

/// The ring that closes in on the moment to tap. Distances run from 1, far off, to 0, now.
class TimingCircle : public Component {
public:
    /// The largest float while hidden.
    virtual float CurrentValue() const = 0;
    virtual void SetArrowsDist(float dist) = 0;
    virtual void SetConfirmArrow(float dist) = 0;
    virtual void SetToOff() = 0;
};

}  // namespace driftline
