/*
 * Checks the Bezier chains that the waves are made of: crossing them with a line, moving the
 * handles at a joint, blending two chains, and looking up the blend for a moment in a WaveProfile.
 * The expected values can be worked out by hand from the small chains built here.
 */
#include <gtest/gtest.h>

#include "ocean/curves/WaveBezier.h"
#include "ocean/legacy/WaveProfile.h"

namespace driftline {
namespace {

using Mode = CubicBezierMulti::BezierControlPointMode;

// Writes the points straight into the chain, past SetPoint, so no joint mode shifts a neighbour.
// The count has to be 3n + 1, such as 4 for one segment or 7 for two.
AssetRef<WaveBezier> Chain(const std::vector<Vector3>& points) {
    auto chain = std::make_shared<WaveBezier>();
    chain->SetNPoints(static_cast<int>(points.size()));
    chain->p = points;
    return chain;
}

TEST(CurvesTest, ALineFindsEveryCrossingWhateverTheSegmentsDegree) {
    const struct {
        const char* name;
        std::vector<Vector3> points;
        float height;
        std::vector<float> xs;
    } cases[] = {
        {"S bend", {{0, -1, 0}, {1, 5, 0}, {2, -5, 0}, {3, 1, 0}}, 0, {0.20096f, 1.5f, 2.79904f}},
        {"straight", {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}}, 1.5f, {1.5f}},
        {"nearly straight", {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3.000001f, 0}}, 1.5f, {1.5f}},
        {"parabola", {{0, 0, 0}, {1, 4, 0}, {2, 4, 0}, {3, 0, 0}}, 2.25f, {0.75f, 2.25f}},
        {"tangent", {{0, 0, 0}, {1, 4, 0}, {2, 4, 0}, {3, 0, 0}}, 3, {1.5f}},
        {"miss", {{0, 0, 0}, {1, 4, 0}, {2, 4, 0}, {3, 0, 0}}, 3.5f, {}},
        {"joint", {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}, {5, 5, 0}, {6, 5, 0}}, 2, {3}},
    };
    for (const auto& c : cases) {
        // The line starts at x = 1 and runs along +x, so a crossing at x has the distance x - 1.
        // The first one of the S bend lies behind the start at about -0.8 and still counts. A miss
        // gives an empty set, and a joint that two segments share is reported once.
        Intersections2d hits = Chain(c.points)->Intersect2d({1, c.height}, {1, 0}).value();
        hits.SortByRayDistance();
        ASSERT_EQ(hits.size(), c.xs.size()) << c.name;
        for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i].tRay, c.xs[i] - 1, 1e-3f) << c.name;
    }
}

TEST(CurvesTest, EditingAHandleMovesItsOppositeByTheJointsMode) {
    // The joint is at (3, 0, 0), and its far handle is pulled to 4 above it. Free leaves the
    // opposite handle alone, Aligned turns it to point straight down but keeps its length of 1,
    // and Mirrored takes over the length of 4 as well.
    for (const auto& [mode, opposite] : {std::pair{Mode::Free, Vector3(2, 0, 0)},
                                         {Mode::Aligned, Vector3(3, -1, 0)},
                                         {Mode::Mirrored, Vector3(3, -4, 0)}}) {
        const auto chain = Chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
        chain->SetControlPointMode(3, mode);
        chain->SetPoint(4, {3, 4, 0});
        EXPECT_EQ(chain->p[2], opposite);
    }
}

TEST(CurvesTest, BlendingSubdividesTheCoarserChainAndAProfileKeepsTheEarlierColours) {
    const auto coarse = Chain({{0, 0, 0}, {1, 4, 0}, {2, 4, 0}, {3, 0, 0}});
    const auto fine = Chain(std::vector(7, Vector3(1.5f, 1, 0)));
    fine->SetColor(3, {1, 0, 0, 1});
    // Time 2 between 0 and 4 weighs both chains by half. In the middle the coarse chain is at
    // height 3 and the fine one at 1, which gives 2, and the red of 1 at the fine chain's joint is
    // halved.
    const auto blend = std::static_pointer_cast<WaveBezier>(coarse->Lerp(*fine, 0, 4, 2));
    EXPECT_EQ(blend->Position(0.5f), Vector3(1.5f, 2, 0));
    EXPECT_EQ(blend->FetchColor(0.5f).r, 0.5f);
    // The subdivision has to work on a copy: the coarse chain is a shared asset and keeps its 4
    // points.
    EXPECT_EQ(coarse->NPoints(), 4);

    WaveProfile profile;
    EXPECT_EQ(profile.GetCurve(0), nullptr);
    profile.keyframes = {{0, coarse}, {4, fine}};
    EXPECT_EQ(profile.GetCurve(2)->p, blend->p);
    // The shape is blended but the colour is not: the earlier keyframe has no red, so this is 0
    // where the plain blend has 0.5.
    EXPECT_EQ(static_cast<WaveBezier&>(*profile.GetCurve(2)).FetchColor(0.5f).r, 0);
    // Outside the keyframes the nearest one holds, without extrapolation.
    EXPECT_EQ(profile.GetCurve(-1)->p, coarse->p);
    EXPECT_EQ(profile.GetCurve(9)->p, fine->p);
}

}  // namespace
}  // namespace driftline
