#include "framework/ui/AnimatedGradientLabel.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kEmptyLabelWait = 0.25f;

Color ToEightBits(Color color) {
    const auto truncated = [](float channel) { return std::floor(Clamp01(channel) * 255) / 255; };
    return {truncated(color.r), truncated(color.g), truncated(color.b), truncated(color.a)};
}

}  // namespace

REGISTER_COMPONENT(AnimatedGradientLabel, Animate, StopAnimation, AnimateDebug)

void AnimatedGradientLabel::Animate() {
    if (animRoutine.IsRunning()) return;
    animate = true;
    animRoutine = StartSequence(PulseCR());
}

void AnimatedGradientLabel::OnDisable() {
    if (text) text->ResetCharacters();
}

Sequence AnimatedGradientLabel::PulseCR() {
    text->ResetCharacters();
    for (float phase = 0; animate;) {
        if (text->Characters().empty()) {
            co_await Wait::Seconds(kEmptyLabelWait);
            continue;
        }
        phase += Time::Delta() * speed;
        const float swing = std::abs(std::sin(phase));
        const Color rising = ToEightBits(Lerp(color1, color2, swing));
        const Color falling = ToEightBits(Lerp(color2, color1, swing));
        for (PlacedCharacter& character : text->Characters()) character.cornerColors = {rising, falling, rising, falling};
        co_await Wait::EndOfFrame();
    }
    text->ResetCharacters();
    animRoutine = {};
}

}  // namespace driftline
