/*
 * Shows one sparkle at a given point and hides it when its time is up.
 */
#include "surfer/camera/FingerPopElement.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(FingerPopElement)

void FingerPopElement::Pop(Vector3 position) {
    Object().SetPosition(position);
    Object().SetActive(true);
    // Set anew on each Pop, since a reused element still carries its previous birth time.
    timeBorn_ = Time::RealNow();
    if (Animator* animator = GetComponent<Animator>()) animator->SetTrigger("PopElement");
}

void FingerPopElement::OnFrame() {
    if (Time::RealNow() - timeBorn_ > timeToLive) Object().SetActive(false);
}

}  // namespace driftline
