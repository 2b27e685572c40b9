/*
 * Plays a finger hint that either stays on one spot or slides over and over from its start
 * position to dragPosition along an arrow. The starting point is read once, in OnStart, so the
 * object must be placed before then. Later frames derive the finger's place from that point and a
 * phase, never from its last place.
 */
#include "services/tutorial/TapDisplay.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/math/QKMath.h"

namespace driftline {

REGISTER_COMPONENT(TapDisplay)

void TapDisplay::OnCreate() {
    animator = GetComponentInChildren<Animator>(true);
    rectTransform = GetComponent<RectTransform>();
}

void TapDisplay::OnStart() {
    // Stays hidden until a frame in Drag mode turns it on, even when showArrow is set.
    if (arrowContainer) arrowContainer->Object().SetActive(false);
    if (rectTransform) initialPosition = rectTransform->anchoredPosition;
    if (showArrow && arrowContainer && Object().Parent()) {
        // Behind the finger and its siblings, and free of the finger's own movement.
        arrowContainer->Object().SetParent(Object().Parent(), false);
        arrowContainer->Object().SetSiblingIndex(0);
        AimArrow();
    }
    if (const CanvasScaler* scaler = GetComponentInParent<CanvasScaler>()) refResolution = scaler->referenceResolution;
}

void TapDisplay::OnFrame() {
    if (isLink && !linkedTo) return Destroy(Object());
    if (animator) animator->SetInteger("Mode", static_cast<int>(mode));
    if (mode == Mode::Drag && rectTransform) {
        showArrow = true;
        if (arrowContainer) arrowContainer->Object().SetActive(true);
        // One slide lasts one second of Time::Delta; a phase of 1.25 wraps to 0.25, so the
        // overshoot is kept.
        t += Time::Delta();
        while (t > 1) t -= 1;
        const Vector2 d = (dragPosition - initialPosition) * t;
        rectTransform->anchoredPosition = initialPosition + d;
        if (arrowBody) {
            // A drag of 200 with capAndTipSize 60 leaves a body of 140; a drag shorter than the
            // ends gets 1.
            const float length = Length(dragPosition - initialPosition) - capAndTipSize;
            arrowBody->sizeDelta = {arrowBody->sizeDelta.x, length > 0 ? length : 1};
        }
    }
    AimArrow();
}

void TapDisplay::AimArrow() {
    if (!arrowContainer) return;
    arrowContainer->anchoredPosition = initialPosition;
    const float angle = QKMath::AngleFromVector2(dragPosition - initialPosition);
    arrowContainer->Object().SetEulerAngles({0, 0, angle + 90});
}

void TapDisplay::OnDestroy() {
    // An arrow moved out to the parent would outlive the finger, so it is destroyed here; one
    // still underneath goes with its owner.
    if (arrowContainer && arrowContainer->Object().Parent() != &Object()) Destroy(arrowContainer->Object());
}

}  // namespace driftline
