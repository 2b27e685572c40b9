/*
 * Converts between SurfSpot values and display names through one table, in which a name's position
 * is its enumerator's value.
 */
#include "run/spots/SurfSpot.h"

#include <algorithm>
#include <array>

namespace driftline {
namespace {

// Must follow the enumerators' order exactly: CLOUDBREAK is 3, so "Cloud Break" stands at index 3.
constexpr std::array<std::string_view, 15> kDisplayNames = {
    "Hossegor", "Snapper Rocks", "Bells Beach", "Cloud Break", "J'Bay",    "Margaret River", "Mentawais", "Pipeline",
    "Postinho", "Supertubos",    "Teahupoo",    "The Box",     "Trestles", "Uluwatu",        "Wavepool"};

}  // namespace

std::string SurfSpotToString(SurfSpot spot) {
    // A negative value becomes a huge unsigned index, so the single upper-bound check catches it
    // too.
    const auto index = static_cast<std::size_t>(spot);
    return index < kDisplayNames.size() ? std::string(kDisplayNames[index]) : std::string();
}

SurfSpot SurfSportToEnum(std::string_view spotName) {
    const auto found = std::ranges::find(kDisplayNames, spotName);
    return found == kDisplayNames.end() ? SurfSpot::HOSSEGOR : static_cast<SurfSpot>(found - kDisplayNames.begin());
}

}  // namespace driftline
