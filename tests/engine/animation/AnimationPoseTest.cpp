#include "engine/animation/AnimationPose.h"

#include <gmock/gmock.h>

namespace driftline {
namespace {

// Three tracks over three keys, each value telling its track and key apart.
AnimationClip ThreeTracks() {
    TrackGroup group{.keys = {{0}, {2}, {4, KeyEase::Step}},
                     .properties = {{"A", "position"}, {"B", "position"}, {"C", "scale"}}};
    std::vector<std::vector<Vector4>> byTrack;
    for (const float track : {1.0f, 2.0f, 3.0f}) {
        byTrack.push_back({Vector4(track), Vector4(track * 10), Vector4(track * 100)});
    }
    group.SetValues(byTrack);
    AnimationClip clip;
    clip.Add(group);
    return clip;
}

TEST(AnimationPoseTest, EachTrackOfAGroupIsSampledFromItsOwnValues) {
    const std::vector<AnimatedProperty> properties(3);
    const std::vector<int> slots{2, 0, 1};
    const AnimationClip clip = ThreeTracks();
    // Between two keys, before a key that steps, and beyond the last: the first track's value at each.
    for (const auto& [time, first] : {std::pair(0.5f, 3.25f), std::pair(3.0f, 10.0f), std::pair(9.0f, 100.0f)}) {
        AnimationPose pose(properties);
        pose.AddSample(clip, slots, time, 1);
        pose.CommitLayer();
        for (int track = 0; track < 3; ++track) {
            EXPECT_FLOAT_EQ(pose[slots[track]].x, first * (track + 1)) << "track " << track << " at " << time;
        }
    }
}

}  // namespace
}  // namespace driftline
