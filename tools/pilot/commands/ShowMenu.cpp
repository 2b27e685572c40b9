/*
 * Boots to the main menu with a pretended star count, then acts on the given widgets in order and
 * shoots a picture after each one.
 */
#include "pilot/Commands.h"
#include "pilot/Hand.h"
#include "pilot/MenuSteps.h"

namespace driftline {
namespace {

constexpr float kSettleSeconds = 2;

}  // namespace

Report ShowMenu(Pilot& pilot, const std::vector<std::string>& widgets, int stars) {
    BootToMainMenu(pilot);
    PretendStars(stars);
    pilot.RunSeconds(kSettleSeconds);
    pilot.Shoot("menu_0");
    for (size_t i = 0; i < widgets.size(); ++i) {
        // "Field=text" types into a field.
        const size_t equals = widgets[i].find('=');
        if (equals == std::string::npos) {
            Hand(pilot).Tap(widgets[i]);
        } else {
            // Only the first equals sign splits, so "Name=a=b" types "a=b" into Name.
            Hand(pilot).Type(std::string_view(widgets[i]).substr(0, equals), widgets[i].substr(equals + 1));
        }
        pilot.RunSeconds(kSettleSeconds);
        // Numbered from 1, since menu_0 shows the menu before any tap.
        pilot.Shoot(fmt::format("menu_{}", i + 1));
    }
    return {{"taps", {static_cast<double>(widgets.size())}}};
}

}  // namespace driftline
