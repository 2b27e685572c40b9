#pragma once

#include <array>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "surfer/body/SurferTypes.h"
#include "surfer/tricks/Score.h"

namespace driftline {

class Sprite;

struct TrickData {
    AerialType trickType = AerialType::Aerial;
    std::string trickName;
    AssetRef<Sprite> trickIcon;
    int trickScore = 0;

    REFLECT(TrickData, trickType, trickName, trickIcon, trickScore)
};

/// Grades one kind of move by how far it was from perfect.
struct MoveScore {
    std::string conditionsDesc;            ///< The author's note on what the deviation measures.
    Vector3 deviationValuesForPerformace;  ///< The most that is still SLOPPY, GREAT and PERFECT.

    MovePerformance EvaluatePerformance(float deviationFromPerfect) const;
    /// The factor on a move's points.
    static float GetScoreForPerformance(MovePerformance performance);

    REFLECT(MoveScore, conditionsDesc, deviationValuesForPerformace)
};

/// The tricks on the wheel, and the grading of every move.
class SurferTrickList : public Asset {
public:
    static constexpr int kSlotCount = 3;

    std::vector<TrickData> allTricks;
    // Indices into `allTricks` for the slots below, beside and above the jump button.
    std::array<int, kSlotCount> normalTricks{};
    std::array<int, kSlotCount> showtimeTricks{};

    MoveScore aerialGrabScoreEval{"Conditions de landing e bonus por rotation laps. Deviation em Cos values",
                                  {0.82635176f, 0.29289323f, 0.01519227f}};
    MoveScore aerialTrickScoreEval{
        "Conditions de timing a carregar e a largar. Deviations em time exceeded do perfect moment", {1, 0.5f, 0.2f}};
    MoveScore cutbackScoreEval{"Conditions de dist a crest e angulo da board. Deviations num valor normalizado",
                               {0.8f, 0.45f, 0.1f}};
    MoveScore moveChainScoreEval{
        "Combina um swivel ou landing com -> go to aerial no momento certo. Deviations em Cos values do perfect board "
        "angle",
        {0.82635176f, 0.29289323f, 0.01519227f}};
    MoveScore pipeScoreEval{
        "Pipe score is based on time -> a perfect would be 8 seconds - so subtract (8 - pipeDuration) / 8 for the "
        "value to pass",
        {8, 4, 2}};

    const TrickData& GetShowtimeTrick(int index, bool isShowtime) const;

    /// Refuses a slot that names no trick.
    void OnLoaded() override;

    REFLECT(SurferTrickList, allTricks, normalTricks, showtimeTricks, aerialGrabScoreEval, aerialTrickScoreEval,
            cutbackScoreEval, moveChainScoreEval, pipeScoreEval)
};

}  // namespace driftline
