#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/canvas/tween/Tweens.h"
#include "engine/math/KeyframeCurve.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class AnimatedCounterLabel;
class Animator;
class ParticleSystem;
class RectTransform;
class Template;
class TextLabel;

/// Shows the player's coins and stars. It follows the hub only when told to; a grant flies in as tokens.
/// Points are in canvas units from the bottom left of the screen.
class CurrenciesBar : public Component {
public:
    enum class CurrencyType { STARS, COINS };

    /// One of the two numbers.
    struct Counter {
        Ref<TextLabel> label;
        Ref<AnimatedCounterLabel> animate;
        Ref<Animator> imageAnim;  ///< Takes the trigger "Anim".
        Ref<ParticleSystem> burstPS;
        AssetRef<Template> tokenTemplate;
        Ref<RectTransform> destination;
        REFLECT(Counter, label, animate, imageAnim, burstPS, tokenTemplate, destination)

        int currentValue = 0;  ///< Shown, or being rolled to.
        int finalValue = 0;    ///< Where it has to end.
        SequenceHandle updateRoutine;
    };

    /// Fades the bar, then refreshes both numbers.
    void ShowBar(bool show);
    void UpdateStarLabel();
    /// Rolls the first time and on the way down, and jumps on the way up.
    void UpdateCoinsLabel();

    /// With `animate` the difference bursts out of `spawnPos` and flies to the bar.
    void SetCoinsValue(int value, bool animate, Vector2 spawnPos);
    void SetStarsValue(int value, bool animate, Vector2 spawnPos);
    void AddCoinsVisual(int valueToAdd) { AddVisual(CurrencyType::COINS, valueToAdd); }
    void AddStarsVisual(int valueToAdd) { AddVisual(CurrencyType::STARS, valueToAdd); }
    void AddCoinsDebug(int val);
    void AddStarsDebug(int val);
    void AnimateCurrencyExplosion(CurrencyType type, Vector2 spawnPos, int valueToAdd);
    void UpdateCurrenciesLayout();

    /// The middle of a widget of any canvas.
    Vector2 PointOf(const RectTransform& widget) const;
    /// (0.5, 0.5) is the middle of the screen.
    Vector2 PointAt(Vector2 screenFraction) const;

    void OnStart() override;

    Ref<RectTransform> layoutBase;
    Counter stars, coins;
    Ref<RectTransform> currenciesAnimContainer;  ///< Fills the screen, with its pivot at the bottom left.
    KeyframeCurve explosionCurve;                ///< Paces both the scatter and the flight.

    REFLECT(CurrenciesBar, layoutBase, stars, coins, currenciesAnimContainer, explosionCurve)

private:
    /// One flying token.
    struct TravelCurrency {
        Vector2 dir;
        float force = 0;
        Ref<RectTransform> t;
        Vector2 endPosBeforeArc;
        int val = 0;  ///< What it adds on arrival.
        bool finished = false;
        float duration = 0;  ///< Of its flight.
    };

    Counter& CounterOf(CurrencyType type) { return type == CurrencyType::COINS ? coins : stars; }
    void ShowAtOnce(Counter& counter, int value);
    void RollTo(CurrencyType type, int newValue);
    void AddVisual(CurrencyType type, int valueToAdd) { RollTo(type, CounterOf(type).currentValue + valueToAdd); }
    void SetValue(CurrencyType type, int value, bool animate, Vector2 spawnPos);
    Sequence CatchUpCR(CurrencyType type);

    std::vector<TravelCurrency> MakeTokens(CurrencyType type, int amount);
    Sequence ExplosionCR(CurrencyType type, Vector2 spawnPos, int amount);
    void Fly(CurrencyType type, TravelCurrency& token, float elapsed);

    bool hasSetCoinsAtStart_ = false;
    TweenHandle fade_;
};

}  // namespace driftline
