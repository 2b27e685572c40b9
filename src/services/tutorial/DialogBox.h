#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Animator;
class RectTransform;
class Sprite;
class Template;
class TextLabel;

/// One text of the guide's, in its own speech bubble, which removes itself when its hide animation ends.
class DialogBubble : public Component {
public:
    Ref<TextLabel> textComponent;
    Ref<Animator> animator;  ///< Bools "Show" and "HasMore".
    bool isTalking = true;   ///< Until the text is answered, or needs no answer.

    REFLECT(DialogBubble)

    void Show(const std::string& str);
    void Hide(bool hasMore);
    void DestroyBubble();

    void OnCreate() override;
};

/// The guide character's speech: texts shown one at a time, each waiting for a tap. The first dialog box is the
/// master; a later one destroys itself.
class DialogBox : public Component {
public:
    AssetRef<Template> bubbleTemplate;
    Ref<RectTransform> container;
    bool canSkip = true;
    bool waitTapAtEnd = true;  ///< The last text waits for a tap too.
    bool keepLast = false;     ///< The last text stays once it is told.
    Ref<RectTransform> helperImage;
    Ref<SceneObject> tapIcon;
    Ref<Animator> avatarAnimator;  ///< Its bool "Show" is set while texts show.
    /// Keeps fingers off the rest of the interface while a tap is awaited. Since fingers on the interface never
    /// reach the touch manager, its button answers the tap itself (SkipText).
    Ref<RectTransform> uiBlocker;

    SequenceHandle waitAndNextTapCR;
    Ref<DialogBubble> currentBubble;
    std::vector<std::string> nextTexts;

    static DialogBox* masterDialog() { return masterDialog_; }

    REFLECT(DialogBox, bubbleTemplate, container, canSkip, waitTapAtEnd, keepLast, helperImage, tapIcon,
            avatarAnimator, uiBlocker)

    void Say(const std::vector<std::string>& str);
    bool talking() const { return currentBubble && currentBubble->isTalking; }
    /// Ends in the first frame in which the box is not talking.
    Sequence WaitSpeech(bool waitPlayer);
    void SkipAll();
    void SkipText();
    void SetImage(const AssetRef<Sprite>& img);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void NewText(const std::string& src);
    void NextText();
    void NextTextActual();
    Sequence WaitAndNextTapCR();
    bool WaitsForTap() const { return waitTapAtEnd || !nextTexts.empty(); }
    void ShowTapWait(bool on);
    void StopTapWait();
    void ShowGuide(bool on);

    static inline Ref<DialogBox> masterDialog_;
};

}  // namespace driftline
