/*
 * Runs one scene for the given time and shoots it under the last part of its path: "dev/wave"
 * gives "wave".
 */
#include "engine/core/Time.h"
#include "pilot/Commands.h"

namespace driftline {

Report ShowScene(Pilot& pilot, const std::string& scene, float seconds) {
    pilot.LoadScene(scene);
    pilot.RunSeconds(seconds);
    pilot.Shoot(std::filesystem::path(scene).filename().string());
    return {{"scene", {scene}}, {"frames", {static_cast<double>(Time::FrameCount())}}};
}

}  // namespace driftline
