/*
 * Turns hand-written JSON tracks into an AnimationClip, one track group for each member. ReadTrack
 * splits the address and tells a constant from a key list, ReadKey checks the order and picks the
 * ease, and ReadKeyValue brings each kind of value to a Vector4.
 */
#include "engine/animation/InlineClip.h"

#include "engine/assets/ReadData.h"

namespace driftline {

REFLECT_ENUM(KeyEase, Linear, Step, In, Out, InOut, OutBack)

namespace {

Vector4 ReadKeyValue(const DataReader& data) {
    if (data.IsBool()) return Vector4(data.Bool() ? 1.0f : 0.0f);
    if (data.IsNumber()) return Vector4(data.Float());
    if (data.IsString() || data.At(0).IsString()) return ReadAs<Color>(data).ToVector();
    if (data.Size() > 4) data.Fail("at most 4 numbers are needed");
    // Missing components keep these defaults: [5, 6] gives (5, 6, 0, 1). The size check above also
    // keeps Floats from writing past w.
    Vector4 value(0, 0, 0, 1);
    data.Floats({&value.x, data.Size()});
    return value;
}

void ReadKey(const DataReader& key, TrackGroup& group) {
    const float time = key.At(0).Float();
    // Equal times are accepted; only a step backwards fails.
    if (!group.keys.empty() && time < group.keys.back().time) key.Fail("keys must be in order of time");
    const KeyEase usual = key.At(1).IsBool() ? KeyEase::Step : KeyEase::Linear;
    group.keys.push_back({time, key.Size() > 2 ? ReadAs<KeyEase>(key.At(2)) : usual});
    group.values.push_back(ReadKeyValue(key.At(1)));
}

TrackGroup ReadTrack(const std::string& address, const DataReader& data) {
    // The last colon splits, so "a:b:x" is property "x" on path "a:b", and ":x" means the
    // animator's own object.
    const std::size_t colon = address.rfind(':');
    if (colon == std::string::npos) data.Fail("\"path:property\" is needed");
    const AnimatedProperty property{colon == 0 ? "." : address.substr(0, colon), address.substr(colon + 1)};

    TrackGroup group{.properties = {property}};
    if (data.IsList() && data.At(0).IsList()) {
        for (std::size_t i = 0; i < data.Size(); ++i) ReadKey(data.At(i), group);
    } else {
        // A constant, such as [1, 2, 3], becomes a single key, which Motion::IsConstant
        // recognizes.
        group.keys.emplace_back();
        group.values.push_back(ReadKeyValue(data));
    }
    return group;
}

}  // namespace

AnimationClip ReadInlineClip(const DataReader& keys) {
    AnimationClip clip;
    keys.ForEachMember([&](const std::string& address, const DataReader& data) { clip.Add(ReadTrack(address, data)); });
    return clip;
}

}  // namespace driftline
