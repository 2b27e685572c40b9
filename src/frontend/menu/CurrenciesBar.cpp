/*
 * Runs two counters, each with a shown value and a target. A plain set rolls the number straight
 * to its target; an animated one bursts tokens out of a point, and each token adds its share to
 * the shown value when it lands. A delayed catch-up then rolls in whatever the tokens did not
 * bring. RollTo caps every value at the target, so overlapping bursts cannot push the number past
 * it, which is why the target has to be set before any roll.
 */
#include "frontend/menu/CurrenciesBar.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Template.h"
#include "framework/math/QKMath.h"
#include "framework/ui/AnimatedCounterLabel.h"
#include "run/hub/GameManager.h"
#include "services/network/NetworkManager.h"
#include "services/sound/SoundManager.h"

namespace driftline {
namespace {

constexpr float kFadeSeconds = 0.15f;
// Longer than the scatter and the longest flight together, 0.5 + 2 seconds, so at normal speed the
// tokens land first.
constexpr float kCatchUpSeconds = 5;
// Keeps the first roll, up from 0 after the scene loads, from chiming.
constexpr float kSilenceAfterLoad = 5;
constexpr Vector2 kDebugOrigin{0.5f, 0.3f};

// Coins use this many tokens whatever the amount; stars use one token per star.
constexpr int kCoinTokens = 15;
constexpr float kScatterSeconds = 0.5f;
constexpr float kMinScatter = 100, kMaxScatter = 300;
constexpr float kMinFlightSeconds = 0.5f, kMaxFlightSeconds = 2;
constexpr float kLeaveAngle = -120, kArriveAngle = 120, kArcStrength = 500;

}  // namespace

REGISTER_COMPONENT(CurrenciesBar, AddCoinsDebug, AddStarsDebug)

void CurrenciesBar::OnStart() {
    if (NetworkManager* network = NetworkManager::Instance()) {
        // Only the coins are followed here; the stars change on screen when UpdateStarLabel or a
        // setter is called.
        network->onCoinsChanged.Add(this, &CurrenciesBar::UpdateCoinsLabel);
    }
}

void CurrenciesBar::ShowBar(bool show) {
    CanvasGroup* group = GetComponent<CanvasGroup>();
    // Ends a fade still under way, so that two do not write the same alpha. The new one starts
    // from the current alpha, so turning back halfway does not jump.
    if (fade_) fade_->Kill();
    fade_ = Tweens::Float(*this, group->alpha, show ? 1 : 0, kFadeSeconds, [group](float a) { group->alpha = a; });
    fade_->ease = Ease::OutExpo;
    // Runs after fading out as well as in, so the numbers are refreshed in both cases.
    fade_->onComplete = [this] {
        UpdateStarLabel();
        UpdateCoinsLabel();
    };
}

void CurrenciesBar::UpdateStarLabel() {
    if (const GameManager* hub = GameManager::Instance()) ShowAtOnce(stars, hub->PlayerStars());
}

void CurrenciesBar::UpdateCoinsLabel() {
    if (!GameManager::Instance()) return;
    // The target is written before RollTo, which would otherwise cap the new balance at the old
    // target.
    const int balance = coins.finalValue = GameManager::GetCoins();
    // With 100 shown, a balance of 150 appears at once and one of 40 is rolled down to. The first
    // call rolls whatever the balance.
    if (hasSetCoinsAtStart_ && balance >= coins.currentValue) {
        ShowAtOnce(coins, balance);
    } else {
        RollTo(CurrencyType::COINS, balance);
    }
    hasSetCoinsAtStart_ = true;
}

void CurrenciesBar::ShowAtOnce(Counter& counter, int value) {
    // A roll left running would end on the number before this one.
    counter.animate->StopSequence(counter.animate->animRoutine);
    // Setting both leaves a pending catch-up nothing to do and caps tokens still in flight at this
    // value.
    counter.currentValue = counter.finalValue = value;
    counter.label->text = std::to_string(value);
    counter.label->ResetCharacters();
    UpdateCurrenciesLayout();
}

void CurrenciesBar::RollTo(CurrencyType type, int newValue) {
    Counter& counter = CounterOf(type);
    // The roll starts from the value last aimed for, even if the label has not reached it yet.
    // With 100 shown, a target of 150 and a newValue of 160, it runs from 100 to 150.
    const int from = std::exchange(counter.currentValue, std::min(counter.finalValue, newValue));
    counter.imageAnim->SetTrigger("Anim");
    // The layout is rebuilt through the callback, as the label's width changes with its digits.
    counter.animate->Animate(from, counter.currentValue, "{0:00}", {this, &CurrenciesBar::UpdateCurrenciesLayout});
    const bool chimes = type == CurrencyType::COINS && newValue != from && Time::SinceSceneLoad() > kSilenceAfterLoad;
    if (chimes) SoundManager::Play("coins");
}

void CurrenciesBar::UpdateCurrenciesLayout() {
    RebuildLayout(*layoutBase);
}

void CurrenciesBar::SetCoinsValue(int value, bool animate, Vector2 spawnPos) {
    SetValue(CurrencyType::COINS, value, animate, spawnPos);
}

void CurrenciesBar::SetStarsValue(int value, bool animate, Vector2 spawnPos) {
    SetValue(CurrencyType::STARS, value, animate, spawnPos);
}

void CurrenciesBar::AddCoinsDebug(int val) {
    // Adds to the target rather than the shown value, so repeated presses add up while tokens are
    // still flying.
    SetCoinsValue(coins.finalValue + val, true, PointAt(kDebugOrigin));
}

void CurrenciesBar::AddStarsDebug(int val) {
    SetStarsValue(stars.finalValue + val, true, PointAt(kDebugOrigin));
}

void CurrenciesBar::SetValue(CurrencyType type, int value, bool animate, Vector2 spawnPos) {
    Counter& counter = CounterOf(type);
    counter.finalValue = value;
    if (!animate) return RollTo(type, value);
    // The burst carries the gap to the shown value, not to the old target. With 100 shown and 50
    // still in flight, a new value of 200 sends 100 more; the sum would reach 250, but RollTo
    // stops at 200.
    AnimateCurrencyExplosion(type, spawnPos, value - counter.currentValue);
    // Restarts the wait, so that it counts from the latest change.
    StopSequence(counter.updateRoutine);
    counter.updateRoutine = StartSequence(CatchUpCR(type));
}

Sequence CurrenciesBar::CatchUpCR(CurrencyType type) {
    co_await Wait::RealSeconds(kCatchUpSeconds);
    const Counter& counter = CounterOf(type);
    // Only rolls upwards, and does nothing when the tokens have already brought the number to its
    // target.
    if (counter.currentValue < counter.finalValue) RollTo(type, counter.finalValue);
}

Vector2 CurrenciesBar::PointOf(const RectTransform& widget) const {
    // Goes through screen space, the one space that widgets of different canvases share.
    return currenciesAnimContainer->ScreenToLocal(widget.ScreenRect().Center());
}

Vector2 CurrenciesBar::PointAt(Vector2 screenFraction) const {
    // Works as a plain product because the container's origin is its bottom left: (0.5, 0.3) of
    // 1920 by 1080 gives (960, 324).
    return currenciesAnimContainer->Size() * screenFraction;
}

void CurrenciesBar::AnimateCurrencyExplosion(CurrencyType type, Vector2 spawnPos, int valueToAdd) {
    StartSequence(ExplosionCR(type, spawnPos, valueToAdd));
}

std::vector<CurrenciesBar::TravelCurrency> CurrenciesBar::MakeTokens(CurrencyType type, int amount) {
    // A negative number of stars gives no tokens, as a vector cannot have a negative size.
    const int count = type == CurrencyType::COINS ? kCoinTokens : std::max(amount, 0);
    std::vector<TravelCurrency> tokens(count);
    for (TravelCurrency& token : tokens) {
        SceneObject& object = Instantiate(*CounterOf(type).tokenTemplate, &currenciesAnimContainer->Object());
        token.t = object.GetComponent<RectTransform>();
        token.dir = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        token.force = Random::Range(kMinScatter, kMaxScatter);
        token.duration = Random::Range(kMinFlightSeconds, kMaxFlightSeconds);
        token.val = amount / count;
    }
    // The last token takes the remainder, so the shares add up to the amount: 100 coins over 15
    // tokens are 6 each and 16 for the last. The check also guards against dividing by 0 and
    // against an empty vector.
    if (count > 0) tokens.back().val += amount % count;
    return tokens;
}

Sequence CurrenciesBar::ExplosionCR(CurrencyType type, Vector2 spawnPos, int amount) {
    std::vector<TravelCurrency> tokens = MakeTokens(type, amount);
    ParticleSystem& burst = *CounterOf(type).burstPS;
    burst.GetComponent<RectTransform>()->anchoredPosition = spawnPos;
    burst.Play();

    for (float elapsed = 0; elapsed < kScatterSeconds; elapsed += Time::Delta()) {
        const float spread = explosionCurve.Evaluate(elapsed / kScatterSeconds);
        for (TravelCurrency& token : tokens) {
            // Overwritten every frame, so after the scatter it holds the point where the flight
            // starts.
            token.endPosBeforeArc = Lerp(spawnPos, spawnPos + token.dir * token.force, spread);
            token.t->anchoredPosition = token.endPosBeforeArc;
        }
        co_await Wait::Frame();
    }
    // All tokens share one clock but have their own durations, so they land one by one. With no
    // tokens the loop ends at once and only the particles show.
    for (float elapsed = 0; !std::ranges::all_of(tokens, &TravelCurrency::finished); elapsed += Time::Delta()) {
        for (TravelCurrency& token : tokens) Fly(type, token, elapsed);
        co_await Wait::Frame();
    }
}

void CurrenciesBar::Fly(CurrencyType type, TravelCurrency& token, float elapsed) {
    if (token.finished) return;
    // Capped at 1, so a long frame cannot carry the token beyond the end of its path.
    const float progress = std::min(elapsed / token.duration, 1.0f);
    // Read every frame, since the icon moves as its number grows.
    const Vector2 icon = PointOf(*CounterOf(type).destination);
    token.t->anchoredPosition = QKMath::GetPointInHermiteSpline(token.endPosBeforeArc, icon, kLeaveAngle, kArriveAngle,
                                                                kArcStrength, kArcStrength, explosionCurve.Evaluate(progress));
    if (progress < 1) return;
    // Reached once per token, since the finished flag set next turns later calls away.
    AddVisual(type, token.val);
    token.finished = true;
    token.t->Object().SetActive(false);
}

}  // namespace driftline
