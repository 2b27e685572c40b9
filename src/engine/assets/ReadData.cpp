/*
 * Turns places in a data file into the engine's basic values, with a ReadValue overload for each
 * JSON form. ReadData prefers these overloads, and they go back through ReadAs for nested values,
 * so a gradient key's colour can take any form that a colour can. Bad input throws through the
 * reader's Fail, when the target may already be partly filled.
 */
#include "engine/assets/ReadData.h"

#include <charconv>

namespace driftline {
namespace {

template <glm::length_t N>
void ReadVector(const DataReader& data, VectorN<N>& value) {
    if (data.IsNumber()) {
        value = VectorN<N>(data.Float());
    } else {
        // Writes through the first component, so the N floats must lie side by side; Floats
        // refuses a list of another length.
        data.Floats({&value.x, N});
    }
}

Color ReadHexColor(const DataReader& data) {
    const std::string& text = data.String();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // The length is tested first, so the reads of text[0] and from text.data() + 1 stay inside the
    // text.
    const bool hasShape = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // Parsing stops at the first character that isn't a hex digit, so anything short of the end is
    // refused. Eight digits at most can't overflow 32 bits.
    if (!hasShape || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        data.Fail("a colour such as \"#19C3C9\" is needed here");
    }
    // Six digits get an opaque alpha: "#19C3C9" becomes 0x19C3C9FF, which splits into 25, 195, 201
    // and 255 before the division.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    return Color(Vector4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f);
}

KeyframeCurve ReadLinearCurve(const DataReader& data) {
    std::vector<Keyframe> keys;
    for (Vector2 point : ReadAs<std::vector<Vector2>>(data)) keys.push_back({point.x, point.y});
    return KeyframeCurve::Linear(std::move(keys));
}

void ReadKey(const DataReader& data, KeyframeCurve& curve) {
    int index = 0;
    // Size throws for anything but a list, so a lone number can't reach the Vector4 below and fill
    // all four parts of a key.
    if (data.Size() == 2) {
        index = curve.AddKey(data.At(0).Float(), data.At(1).Float());
    } else {
        const Vector4 key = ReadAs<Vector4>(data);
        index = curve.AddKey({key.x, key.y, key.z, key.w});
    }
    // A negative index means that the curve did not take the key.
    if (index < 0) data.Fail("another key has the same time");
}

}  // namespace

void ReadValue(const DataReader& data, bool& value) {
    value = data.Bool();
}

void ReadValue(const DataReader& data, int& value) {
    value = data.Int();
}

void ReadValue(const DataReader& data, float& value) {
    value = data.Float();
}

void ReadValue(const DataReader& data, std::string& value) {
    value = data.String();
}

void ReadValue(const DataReader& data, DataNode& value) {
    value = data.Node();
}

void ReadValue(const DataReader& data, Vector2& value) {
    ReadVector(data, value);
}

void ReadValue(const DataReader& data, Vector3& value) {
    ReadVector(data, value);
}

void ReadValue(const DataReader& data, Vector4& value) {
    ReadVector(data, value);
}

void ReadValue(const DataReader& data, Quaternion& value) {
    // A single number sets all three angles, as for any Vector3.
    value = FromEuler(ReadAs<Vector3>(data));
}

void ReadValue(const DataReader& data, Color& value) {
    if (!data.IsList()) {
        value = ReadHexColor(data);
    } else if (data.Size() == 2) {
        // The first item is a colour in any form, so ["#19C3C9", 0.5] works.
        value = ReadAs<Color>(data.At(0)).WithAlpha(data.At(1).Float());
    } else {
        // Three numbers get alpha 1; any count but four then fails in Floats.
        value = Color(data.Size() == 3 ? Vector4(ReadAs<Vector3>(data), 1) : ReadAs<Vector4>(data));
    }
}

void ReadValue(const DataReader& data, Rect& value) {
    const Vector4 numbers = ReadAs<Vector4>(data);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadValue(const DataReader& data, Bounds& value) {
    // Each half may be one number: [0, 2] is a center of (0, 0, 0) and a size of (2, 2, 2).
    value = {ReadAs<Vector3>(data.At(0)), ReadAs<Vector3>(data.At(1))};
}

void ReadValue(const DataReader& data, KeyframeCurve& value) {
    // Keys are added one by one below, so those the curve already had must go first.
    value = {};
    if (data.IsNumber()) {
        value.AddKey(0, data.Float());
    } else if (data.IsObject()) {
        value = ReadLinearCurve(data.Member("linear"));
    } else {
        for (size_t i = 0; i < data.Size(); ++i) ReadKey(data.At(i), value);
    }
}

void ReadValue(const DataReader& data, Gradient& value) {
    value = {};
    for (size_t i = 0; i < data.Size(); ++i) {
        const DataReader key = data.At(i);
        value.keys.push_back({key.At(0).Float(), ReadAs<Color>(key.At(1))});
    }
    // Equal times pass: 0, 0.5, 0.5, 1 is in order, while 0, 0.6, 0.5 is not.
    if (!std::ranges::is_sorted(value.keys, {}, &Gradient::Key::time)) data.Fail("the keys must be in time order");
}

}  // namespace driftline
