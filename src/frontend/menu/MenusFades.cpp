/*
 * Fades the character picture, the logo and the screen-covering fader, one step per frame inside
 * sequences. FadeCharacter and FadeLogo share FadeRawImageCR, while the fader has a sequence of
 * its own and an alpha that also decides whether it blocks clicks. Each target keeps one handle
 * that tells whether its fade is running: a new character fade replaces the old one, whereas the
 * other two requests are dropped.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/Time.h"
#include "framework/ui/GraphicOpacityExtension.h"
#include "frontend/customization/PlayerMenuCamera.h"
#include "frontend/menu/MenusUIManager.h"

namespace driftline {
namespace {

using enum MenusUIManager::FadeType;
using GraphicOpacityExtension::GetOpacity;
using GraphicOpacityExtension::SetOpacity;

constexpr float kCharacterShift = -250;  ///< Canvas units.

/// The share of a fade that this frame covers; all of it when the fade takes no time.
float FadeStep(float duration) {
    // A 0.02 s frame of a 0.5 s fade covers 0.04, so a full fade takes about 25 frames.
    return duration > 0 ? Time::Delta() / duration : 1;
}

}  // namespace

SequenceHandle MenusUIManager::FadeCharacter(FadeType fadeOption, float duration, Action callback, float delay) {
    if (fadeCharacterRoutine_.IsRunning()) {
        StopSequence(std::exchange(fadeCharacterRoutine_, {}));
        // The new fade starts from its own end of the range, not from wherever the stopped one
        // left the picture.
        SetOpacity(*characterCanvas, fadeOption == IN ? 0 : 1);
        // The member is emptied before the call, so a fade that the callback starts can store its
        // own callback here without losing it.
        std::exchange(fadeCharacterCallback_, {})();
    }
    // Without a duration no sequence starts, the delay is not waited for and the returned handle
    // is empty.
    if (duration == 0) {
        if (fadeOption == OUT_IN) {
            SetOpacity(*characterCanvas, 0);
            callback();
        }
        SetOpacity(*characterCanvas, fadeOption == OUT ? 0 : 1);
        return {};
    }
    if (fadeOption == IN && pCamera) pCamera->ResetPlayer();
    // The callback that just ran may have started a fade of its own.
    StopSequence(fadeCharacterRoutine_);
    fadeCharacterCallback_ = callback;
    return fadeCharacterRoutine_ = StartSequence(FadeRawImageCR(characterCanvas, fadeOption, duration, callback, delay));
}

SequenceHandle MenusUIManager::FadeLogo(FadeType fadeOption, float duration, Action callback, float delay) {
    if (fadeLogoRoutine_.IsRunning() || !Object().IsActive()) return {};
    return fadeLogoRoutine_ = StartSequence(FadeRawImageCR(logoCanvas, fadeOption, duration, callback, delay));
}

Sequence MenusUIManager::FadeRawImageCR(Ref<RawImage> image, FadeType fadeOption, float duration, Action callback,
                                        float delay) {
    co_await Wait::RealSeconds(delay);
    // Steps start from the present opacity, so a half-transparent image needs half the time.
    // OUT_IN goes through both loops and can take twice the duration.
    while (fadeOption != IN && GetOpacity(*image) > 0) {
        SetOpacity(*image, GetOpacity(*image) - FadeStep(duration));
        co_await Wait::Frame();
    }
    if (fadeOption == OUT_IN) callback();
    while (fadeOption != OUT && GetOpacity(*image) < 1) {
        SetOpacity(*image, GetOpacity(*image) + FadeStep(duration));
        co_await Wait::Frame();
    }
    if (fadeOption != OUT_IN) callback();
}

void MenusUIManager::FadeFader(FadeType fadeOption, float duration, float delay) {
    if (!fadeFaderRoutine_.IsRunning()) fadeFaderRoutine_ = StartSequence(FadeCanvasGroupCR(fadeOption, duration, delay));
}

Sequence MenusUIManager::FadeCanvasGroupCR(FadeType fadeOption, float duration, float delay) {
    co_await Wait::RealSeconds(delay);
    const float target = fadeOption == IN ? 1 : 0;
    while (fadeOption != OUT_IN && faderPanel->alpha != target) {
        // MoveTowards lands on the target itself, which the inequality test needs in order to end
        // the loop.
        SetFaderAlpha(MoveTowards(faderPanel->alpha, target, FadeStep(duration)));
        co_await Wait::Frame();
    }
}

void MenusUIManager::SetFaderAlpha(float alpha) {
    faderPanel->alpha = alpha;
    faderPanel->blocksRaycasts = alpha > 0;
}

bool MenusUIManager::IsFaderActive() const {
    return faderPanel->alpha > 0;
}

void MenusUIManager::OffsetCharToLeft(bool active) {
    const Vector2 offset(active ? kCharacterShift : 0, 0);
    characterCanvas->Rectangle().SetOffsets(offset, offset);
}

}  // namespace driftline
