#pragma once

#include "engine/scene/SceneObject.h"
#include "frontend/gear/EquipData.h"

namespace driftline {

/// The player's abilities as the menus show them. The ride does not read them.
class SurferStats : public Component {
public:
    float baseBalance = 2.5f, baseSpeed = 2.5f, baseAir = 2.5f, baseHandling = 2.5f;
    float boardBalance = 2.5f, boardSpeed = 2.5f, boardAir = 2.5f, boardHandling = 2.5f;
    REFLECT(SurferStats, baseBalance, baseSpeed, baseAir, baseHandling, boardBalance, boardSpeed, boardAir,
            boardHandling)

    /// The surfer's own plus the board's, each held to 1..10.
    Stats Combined() const;
    Stats NoBoard() const;
    /// Takes the stats of the board in use, as soon as there is a surfer.
    void SyncStats();

    void OnStart() override { SyncStats(); }

private:
    Sequence WaitFrameAndSetCR();

    SequenceHandle waitFrameAndSetCR_;  ///< Stays set: there is only ever one wait.
};

/// Stats that can be attached to a character.
class CharacterStats : public Component {
public:
    Stats stats;
    REFLECT(CharacterStats, stats)
};

}  // namespace driftline
