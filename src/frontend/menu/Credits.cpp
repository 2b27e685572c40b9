/*
 * Moves the credits with a sequence that waits for the content to settle, pauses, then shifts it
 * every frame. Enabling the component or ending a drag starts the sequence afresh; disabling it or
 * starting a drag cancels it.
 */
#include "frontend/menu/Credits.h"

#include "engine/canvas/controls/ScrollRect.h"
#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kSettledSpeed = 0.01f;

}  // namespace

REGISTER_COMPONENT(Credits, OnDragStart, OnDragEnd, CloseBtnPressed, CancelAutoScroll)

void Credits::CancelAutoScroll() {
    StopSequence(std::exchange(autoScrollRoutine_, {}));
    // The sequence switches inertia off, so cancelling has to give it back for the player's own
    // scrolling.
    if (scroll) scroll->inertia = true;
}

void Credits::RestartAutoScroll() {
    // Two sequences at once would move the content at double speed.
    StopSequence(autoScrollRoutine_);
    autoScrollRoutine_ = StartSequence(AutoScrollCR());
}

Sequence Credits::AutoScrollCR() {
    while (std::abs(scroll->velocity.y) > kSettledSpeed) co_await Wait::Frame();
    co_await Wait::RealSeconds(waitBeforeAutoScroll);
    scroll->inertia = false;
    while (true) {
        // Holds still at a normalized position of 0, but the loop keeps running and moves on if
        // the position rises again.
        if (scroll->NormalizedPosition().y > 0) scroll->content->anchoredPosition.y += autoScrollSpeed * Time::Delta();
        co_await Wait::Frame();
    }
}

}  // namespace driftline
