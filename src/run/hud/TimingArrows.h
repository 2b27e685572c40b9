#pragma once

#include "engine/math/Gradient.h"
#include "engine/math/Scalar.h"
#include "surfer/host/TimingCircle.h"

namespace driftline {

class Animator;
class Image;

/// The ring that closes in on the moment to tap, then fades in the colour of how close the tap was.
class TimingArrows : public TimingCircle {
public:
    Ref<SceneObject> container, tapLabel;
    Ref<Image> circleImg, centerImage;
    Ref<Animator> anim;
    Gradient rampColor;

    float CurrentValue() const override { return currentValue_; }
    void SetArrowsDist(float dist) override;
    void SetConfirmArrow(float dist) override;
    void SetToOff() override;
    void OnFrame() override;

    REFLECT(TimingArrows, container, tapLabel, circleImg, centerImage, anim, rampColor)

private:
    bool IsFading() const;

    float currentValue_ = kFloatMax;
    bool shouldBeOff_ = false;
};

}  // namespace driftline
