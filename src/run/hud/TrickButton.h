#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"

namespace driftline {

/// The look of one button of the trick wheel. Layers 1 and 2 of its animator are the normal and the showtime look.
class TrickButton : public Component {
public:
    Ref<Image> icon;

    void SetTrickIcon(AssetRef<Sprite> sprite) { icon->sprite = std::move(sprite); }
    void ButtonPressed() { Anim().SetBool("pressed", true); }
    void ButtonReleased() { Anim().SetBool("pressed", false); }
    void Deny() { Anim().SetTrigger("Deny"); }
    void SetShowtimeLook(bool isShowtime) {
        Anim().SetLayerWeight(1, isShowtime ? 0 : 1);
        Anim().SetLayerWeight(2, isShowtime ? 1 : 0);
    }

    REFLECT(TrickButton, icon)

private:
    Animator& Anim() const { return *GetComponent<Animator>(); }
};

}  // namespace driftline
