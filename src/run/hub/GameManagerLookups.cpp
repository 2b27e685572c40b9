/*
 * Finds the scene's currency bar and caches it, searching again on each call for as long as the
 * cached reference is null.
 */
#include "engine/scene/Scenes.h"
#include "frontend/menu/CurrenciesBar.h"
#include "run/hub/GameManager.h"

namespace driftline {
namespace {

template <class T>
T* FindOnce(Ref<T>& cache) {
    if (!cache) cache = Scenes::FindComponent<T>();
    return cache;
}

}  // namespace

CurrenciesBar* GameManager::GetCurrencyBar() {
    return FindOnce(currencyBar_);
}

}  // namespace driftline
