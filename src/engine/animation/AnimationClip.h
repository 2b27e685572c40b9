#pragma once

#include <span>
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

/// Tracks that share their key times, so that one search serves them all. The values of a key lie together, so that
/// sampling a moment reads two short runs of memory rather than a list a track.
struct TrackGroup {
    struct Key {
        float time = 0;  ///< Seconds.
        KeyEase ease = KeyEase::Linear;
    };
    struct Cursor {
        std::size_t from = 0;
        std::size_t to = 0;
        float share = 0;  ///< Of `to`; an overshooting ease takes it past 1.
    };

    std::vector<Key> keys;                     ///< At least one, in ascending time.
    std::vector<AnimatedProperty> properties;  ///< What each track drives.
    /// Key by key, the value of each track in turn, in as many of the four lanes as it needs. Neighbouring quaternions
    /// of a track lie in the same hemisphere.
    std::vector<Vector4> values;

    std::size_t TrackCount() const { return properties.size(); }
    /// The values of one key, one for each track.
    std::span<const Vector4> ValuesAt(std::size_t key) const {
        return std::span(values).subspan(key * TrackCount(), TrackCount());
    }
    /// Before the first key and after the last, that key holds.
    Cursor Seek(float time) const;
    /// Lays out the tracks' values key by key: `byTrack` holds, for each track, one value for each key.
    void SetValues(const std::vector<std::vector<Vector4>>& byTrack);
};

struct AnimationClip {
    std::vector<TrackGroup> groups;
    float length = 0;  ///< Seconds.

    /// Also lengthens the clip to the group's last key.
    void Add(TrackGroup group);
};

}  // namespace driftline
