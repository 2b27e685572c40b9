#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace driftline {

/// Names one value that clips drive.
struct AnimatedProperty {
    std::string target;  ///< A path from the animator's object; for a bone, its name at any depth.
    std::string name;    ///< "position", "rotation", "scale", "active" or "Component.field", with an optional ".x".
    bool isBone = false;

    /// Bones turn by quaternions (x, y, z, w); hand-written clips by Euler angles.
    bool IsQuaternion() const { return isBone && name == "rotation"; }
    bool operator==(const AnimatedProperty&) const = default;
};

/// How a value travels to a key from the one before it.
enum class KeyEase { Linear, Step, In, Out, InOut, OutBack };

/// The values of one property over time, each in as many of the four lanes as it needs.
struct AnimationTrack {
    AnimatedProperty property;
    std::vector<Vector4> values;  ///< One for each key. Neighbouring quaternions lie in the same hemisphere.
};

/// Tracks that share their key times, so that one search serves them all.
struct TrackGroup {
    struct Key {
        float time = 0;  ///< Seconds.
        KeyEase ease = KeyEase::Linear;
    };
    struct Cursor {
        std::size_t from = 0;
        std::size_t to = 0;
        float share = 0;  ///< Of `to`; an overshooting ease takes it past 1.

        Vector4 Sample(const AnimationTrack& track) const {
            return track.values[from] + (track.values[to] - track.values[from]) * share;
        }
    };

    std::vector<Key> keys;  ///< At least one, in ascending time.
    std::vector<AnimationTrack> tracks;

    /// Before the first key and after the last, that key holds.
    Cursor Seek(float time) const;
};

struct AnimationClip {
    std::vector<TrackGroup> groups;
    float length = 0;  ///< Seconds.

    /// Also lengthens the clip to the group's last key.
    void Add(TrackGroup group);
};

}  // namespace driftline
