/*
 * Shows tutorial texts one at a time, each in a bubble of its own. `Say` shows the first text and
 * queues the rest; `NewText` makes the bubble and, where a tap is needed, starts the wait for it.
 * When the wait ends, `NextTextActual` hides the bubble and passes the next text to `NewText`,
 * until the queue is empty. `currentBubble` tells whether a text is up, and `waitAndNextTapCR`
 * whether a wait is running.
 */
#include "services/tutorial/DialogBox.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Template.h"
#include "framework/input/QKTouchInputManager.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {
namespace {

/// A tap that began before this is the one that brought the text, not its answer.
constexpr float kTapDeadTime = 0.05f;
/// Without a touch manager texts advance by themselves.
constexpr float kUntouchedTextSeconds = 2;

}  // namespace

// Registered by name so that an event can call it. An animated bubble depends on that, because
// `Hide` only sets its animator's flags and leaves the object in place.
REGISTER_COMPONENT(DialogBubble, DestroyBubble)
REGISTER_COMPONENT(DialogBox, SkipText, SkipAll)

void DialogBubble::OnCreate() {
    textComponent = GetComponentInChildren<TextLabel>(true);
    animator = GetComponent<Animator>();
    isTalking = true;
}

void DialogBubble::Show(const std::string& str) {
    if (textComponent) textComponent->text = str;
    if (animator) animator->SetBool("Show", true);
}

void DialogBubble::Hide(bool hasMore) {
    isTalking = false;
    // With no animation to wait for, the bubble goes at once.
    if (!animator) return DestroyBubble();
    animator->SetBool("HasMore", hasMore);
    animator->SetBool("Show", false);
}

void DialogBubble::DestroyBubble() {
    Destroy(Object());
}

void DialogBox::OnCreate() {
    if (masterDialog_) return Destroy(Object());
    masterDialog_ = this;
}

void DialogBox::OnDestroy() {
    // A surplus box that destroyed itself in `OnCreate` also comes through here and must not clear
    // the real master.
    if (masterDialog_.Get() == this) masterDialog_ = nullptr;
}

// With no bubble up, "A" and "B" show A and queue B. With one up, both are queued, and the running
// wait or a call of `NextText` brings them on. An empty list does nothing.
void DialogBox::Say(const std::vector<std::string>& str) {
    bool showNow = !currentBubble;
    std::string now;
    for (const std::string& text : str) {
        if (showNow) {
            now = text;
            showNow = false;
            continue;
        }
        nextTexts.push_back(text);
    }
    if (!currentBubble && !str.empty()) NewText(now);
}

void DialogBox::ShowTapWait(bool on) {
    if (tapIcon) tapIcon->SetActive(on);
    if (uiBlocker) uiBlocker->Object().SetActive(on);
}

void DialogBox::ShowGuide(bool on) {
    if (avatarAnimator) avatarAnimator->SetBool("Show", on);
}

void DialogBox::NewText(const std::string& src) {
    const bool waits = WaitsForTap();
    ShowTapWait(waits);
    if (!bubbleTemplate || !container) return Log::Error("The dialog box has no bubble or no place for one");
    SceneObject& bubble = Instantiate(*bubbleTemplate, &container->Object());
    currentBubble = bubble.GetComponent<DialogBubble>();
    if (!currentBubble) return Log::Error("The dialog box's bubble has no DialogBubble");
    currentBubble->Show(src);
    ShowGuide(true);
    if (waits) {
        NextText();
    } else {
        // No tap will end this text, so it counts as spoken straight away, though its bubble stays
        // up.
        currentBubble->isTalking = false;
    }
}

void DialogBox::NextText() {
    // One wait at a time: a second one would answer the same tap and pass over a text.
    if (waitAndNextTapCR) return;
    if (!WaitsForTap()) {
        ShowTapWait(false);
        return NextTextActual();
    }
    ShowTapWait(true);
    waitAndNextTapCR = StartSequence(WaitAndNextTapCR());
}

Sequence DialogBox::WaitAndNextTapCR() {
    if (!QKTouchInputManager::Instance()) {
        co_await Wait::Seconds(kUntouchedTextSeconds);
    } else {
        // Real time, so the dead time also runs out while game time stands still.
        co_await Wait::RealSeconds(kTapDeadTime);
        for (;;) {
            // Looked up again in every frame, because the manager may disappear during the wait.
            // The text then advances instead of waiting for a tap that can't come.
            const QKTouchInputManager* touches = QKTouchInputManager::Instance();
            if (!touches) break;
            if (!touches->touches.empty()) {
                Log::Info("touches: {}", touches->touches.size());
                // Other touches, such as a finger held down or swiping, don't advance the text.
                const bool tapped = std::ranges::any_of(
                    touches->touches, [](const auto& touch) { return touch->touchType == TouchType::TAP; });
                if (tapped) break;
            }
            co_await Wait::Frame();
        }
    }
    // Must come before `NextTextActual`. The next text leads back to `NextText`, which returns
    // early while the handle is set, and the chain would stop there.
    waitAndNextTapCR.Clear();
    ShowTapWait(false);
    NextTextActual();
}

void DialogBox::StopTapWait() {
    StopSequence(waitAndNextTapCR);
    waitAndNextTapCR.Clear();
    ShowTapWait(false);
}

// If A is up and B is queued, A hides with `HasMore` set and B gets a new bubble. If the queue is
// empty, A hides for good, or with `keepLast` stays up, counts as spoken and unpauses the
// tutorial.
void DialogBox::NextTextActual() {
    const bool more = !nextTexts.empty();
    if (currentBubble) {
        if (!more) {
            if (keepLast) {
                currentBubble->isTalking = false;
                TutorialManager::Unpause();
            } else {
                currentBubble->Hide(false);
                currentBubble = nullptr;
            }
            ShowGuide(false);
            return;
        }
        currentBubble->Hide(true);
        currentBubble = nullptr;
    } else if (!more) {
        return;
    }
    // A copy, because erasing the first element would leave a reference to it dangling.
    const std::string next = nextTexts.front();
    nextTexts.erase(nextTexts.begin());
    NewText(next);
    // With `keepLast` the final text lets the game go on as soon as it appears, without a tap. If
    // a wait was started for it, its end calls `Unpause` a second time.
    if (nextTexts.empty() && keepLast && currentBubble) {
        TutorialManager::Unpause();
        currentBubble->isTalking = false;
    }
}

void DialogBox::SkipText() {
    if (!waitAndNextTapCR) return;
    // The wait has to be gone before the text advances; left running, it would block the next wait
    // and later advance once more by itself.
    StopTapWait();
    NextTextActual();
}

void DialogBox::SkipAll() {
    if (waitAndNextTapCR) StopTapWait();
    // `keepLast` isn't consulted here, so even a last text that was to stay is hidden.
    if (currentBubble) {
        currentBubble->Hide(false);
        nextTexts.clear();
        currentBubble = nullptr;
    }
    ShowGuide(false);
}

// Polls once per frame and ignores its argument; it ends at once if nothing is being said.
Sequence DialogBox::WaitSpeech(bool) {
    while (talking()) co_await Wait::Frame();
}

void DialogBox::SetImage(const AssetRef<Sprite>& img) {
    if (!helperImage) return;
    // A null sprite hides the picture. Otherwise the sprite is set before the object is shown, so
    // the previous one doesn't appear.
    if (!img) return helperImage->Object().SetActive(false);
    if (Image* image = helperImage->GetComponentInChildren<Image>(true)) image->sprite = img;
    helperImage->Object().SetActive(true);
}

}  // namespace driftline
