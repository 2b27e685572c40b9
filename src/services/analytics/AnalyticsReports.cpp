/*
 * Turns moments of play into named reports with parameters and hands each to Send, which writes it
 * to a local file. Most functions here keep no state and work without a manager. RegisterLevel and
 * RegisterFirstInteraction also go by flags on the manager, which hold a report back after its
 * first occasion, so they send nothing without one. OnQuit works out which screen the player was
 * on and passes its name to RegisterAppQuit.
 */
#include <sys/utsname.h>

#include <thread>
#include <utility>

#include "engine/core/Service.h"
#include "engine/platform/Device.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/hub/GameManager.h"
#include "run/spots/SurfSpotData.h"
#include "services/analytics/AnalyticsManager.h"

namespace driftline {
namespace {

using AnalyticsService::Send;
using namespace std::string_literals;

/// The two indices written one after the other: spot 12, stage 0 gives 120.
int LevelIndex(int spotIndex, int stageIndex) {
    // The digits are joined as text and then parsed, so a spot index of 0 leaves no trace: spot 0,
    // stage 3 gives "03", which reads as 3.
    return std::stoi(std::to_string(spotIndex) + std::to_string(stageIndex));
}

}  // namespace

void AnalyticsManager::RegisterScreen(const std::string& screenName) {
    Send("screen_visit", {{"name", screenName}});
}

void AnalyticsManager::RegisterLevel(const std::string& levelName, int levelIndex, int stageIndex, bool isStart,
                                     bool isQuit) {
    if (!instance_) return;
    const AnalyticsService::Parameters level = {{"name", levelName}, {"index", LevelIndex(levelIndex, stageIndex)}};
    // A start wins if both flags are set; with neither, the level counts as completed.
    if (isStart || isQuit) {
        Send(isStart ? "level_start" : "level_quit", level);
        return;
    }
    Send("level_complete", level);
    // The exchange sets the flag and returns its old value, so SessionDepth follows the first
    // completed level of this manager and no later one. Starts and quits have returned above and
    // leave the flag alone.
    if (!std::exchange(instance_->hasCompletedALevelSinceAppOpen_, true)) Send("SessionDepth");
}

void AnalyticsManager::RegisterItemAcquired(const std::string& itemID, bool isPremium) {
    // The s suffix makes these values std::string, the text alternative of the parameter variant,
    // instead of character pointers.
    Send("item_acquired",
         {{"currency", isPremium ? "premium"s : "soft"s}, {"context", "GearPurchase"s}, {"amount", 1}, {"id", itemID}});
}

void AnalyticsManager::RegisterFirstInteraction() {
    const GameManager* hub = GameManager::Instance();
    if (!instance_ || !hub || hub->PlayerStars() > 0) return;
    // The flag is spent only here, past the checks above, so a call made without a hub doesn't use
    // up the one report.
    if (!std::exchange(instance_->hasDoneFirstInteraction_, true))
        Send("first_interaction", {{"name", "LevelSelectOpen"s}});
}

void AnalyticsManager::RegisterCoinsAcquired(int amount, const std::string& source) {
    Send("CurrencyAcquired", {{"type", "coins"s}, {"amount", amount}, {"source", source}});
}

void AnalyticsManager::RegisterStarsAcquired(int amount, int levelIndex, int stageIndex) {
    // Stars name their source by number where coins use text: spot 3, stage 1 gives 31.
    Send("CurrencyAcquired", {{"type", "stars"s}, {"amount", amount}, {"source", LevelIndex(levelIndex, stageIndex)}});
}

void AnalyticsManager::RegisterWebsiteVisit(const std::string& url) {
    Send("WebsiteVisit", {{"url", url}});
}

void AnalyticsManager::RegisterLoading(const std::string& type, float time) {
    // Zeroed first, so each field reads as an empty string if uname fails.
    utsname machine{};
    uname(&machine);
    const Device& device = Service<Device>();
    // hardware_concurrency gives 0 when the count is unknown; its unsigned result is cast because
    // the parameter variant holds int.
    Send("Loading", {{"type", type},
                     {"duration", time},
                     {"device", std::string(machine.nodename)},
                     {"model", std::string(machine.machine)},
                     {"graphicsDevice", device.graphicsDeviceName},
                     {"graphicsType", device.graphicsDeviceType},
                     {"graphicsVendor", device.graphicsDeviceVendor},
                     // OpenGL ES has no way to ask for the size of the graphics memory.
                     {"graphicsMemorySize", 0},
                     {"OS", std::string(machine.sysname) + " " + machine.release},
                     {"processor", static_cast<int>(std::thread::hardware_concurrency())},
                     {"processorType", std::string(machine.machine)}});
}

// Without a hub, or in the menus without their controller, there is no screen to name.
void AnalyticsManager::OnQuit() {
    const GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // In play the name carries the joined indices: spot 12 on stage 0 gives "Ingame_120". Without
    // spot data nothing is sent.
    if (hub->gameScene != GameScene::MENU) {
        const SurfSpotData* spot = hub->GetSurfSpotData().get();
        if (spot) RegisterAppQuit("Ingame_" + std::to_string(LevelIndex(spot->spotIndex, hub->currentSpotStage)));
    } else if (const MenusUIManager* menus = MenusUIManager::Instance()) {
        RegisterAppQuit("Menu_" + EnumName(menus->CurrentScreen()));
    }
}

void AnalyticsManager::RegisterAppQuit(const std::string& fromScreen) {
    Send("AppQuit", {{"screen", fromScreen}});
}

void AnalyticsManager::RegisterUserRegistered(bool isMenuOpen) {
    // The two values are opposites: an open menu means that nothing was submitted yet.
    Send("UserRegistered", {{"MenuOpen", isMenuOpen}, {"RegisterSubmit", !isMenuOpen}});
}

void AnalyticsManager::RegisterItemEquiped(const std::string& type, const std::string& itemID,
                                           const std::string& itemName) {
    Send("ItemEquiped", {{"id", itemID}, {"type", type}, {"name", itemName}});
}

void AnalyticsManager::RegisterAnalyticsCustomEvent(std::string_view name,
                                                    const AnalyticsService::Parameters& extraData) {
    // Unlike RegisterScreen and its like, a custom report is dropped when there is no manager.
    if (instance_) Send(name, extraData);
}

}  // namespace driftline
