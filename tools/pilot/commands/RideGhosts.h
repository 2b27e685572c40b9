#pragma once

#include <filesystem>
#include <vector>

#include "engine/platform/Files.h"
#include "pilot/Pilot.h"

namespace driftline {

class GameplayManager;

/// Opens the lobby of the chosen stage, as the board screen's done button does, and searches until a match
/// launches the run. False when no opponent was found; the lobby is then left idle.
bool MatchInLobby(Pilot& pilot);

/// A multiplayer stage sends its score and replay as the menus open: the pilot stays until they are out.
void AwaitUpload(Pilot& pilot);

/// Keeps each heat's recording as the run stores it, so that they outlive the run scene.
class HeatRecordings {
public:
    void Watch(const GameplayManager& run);
    /// The bundle that the run uploads, as `xz --format=lzma -d` reads each entry of.
    void Write(const std::filesystem::path& file) const;

private:
    std::vector<Bytes> heats_;
};

}  // namespace driftline
