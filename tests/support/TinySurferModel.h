#pragma once

#include <cstdint>
#include <string>

namespace driftline {

/// A binary glTF file in which one triangle serves as a surfer's hair, bodies, board and fins. Its clip "Turn" yaws
/// the hips by 90 degrees in a second. `meshExtras`, if given, is the JSON of the mesh's "extras". The same triangle
/// also forms "Scrap_far", a mesh that no node shows.
inline std::string TinySurferModel(const std::string& meshExtras = "{}") {
    const float numbers[] = {1, 0, 0, 0, 1, 0,        0, 0,        1,                         // Positions
                             0, 1, 2,                                                         // Indices, and key times
                             0, 0, 0, 1, 0, 0.70711f, 0, 0.70711f,                            // Rotations
                             1, 0, 0, 0, 0, 1,        0, 0,        0, 0, 1, 0, -2, 0, 0, 1};  // Inverse bind matrix
    const std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1, 2, 3, 4]}],
      "nodes": [{"name": "Hips", "translation": [2, 0, 0]}, {"name": "male_hair_1", "mesh": 0, "skin": 0},
                {"name": "male_shorts_1", "mesh": 0, "skin": 0}, {"name": "male_shirt_1", "mesh": 0, "skin": 0},
                {"name": "board_fun_pin", "mesh": 0, "children": [5, 6]},
                {"name": "fin_1", "mesh": 0}, {"name": "fin_2", "mesh": 0}],
      "skins": [{"joints": [0], "inverseBindMatrices": 4}], "materials": [{"name": "edit"}],
      "meshes": [{"name": "Scrap", "extras": )" + meshExtras + R"(,
                  "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]},
                 {"name": "Scrap_far", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
      "animations": [{"name": "Turn", "samplers": [{"input": 2, "output": 3}],
                      "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}],
      "buffers": [{"byteLength": 144}], "bufferViews": [{"buffer": 0, "byteLength": 144}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 3},
                    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 2},
                    {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "type": "VEC4", "count": 2},
                    {"bufferView": 0, "byteOffset": 80, "componentType": 5126, "type": "MAT4", "count": 1}]})";

    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const auto chunk = [&](const char* type, std::string data) {
        data.resize((data.size() + 3) / 4 * 4, ' ');
        return word(data.size()) + std::string(type, 4) + data;
    };
    const std::string chunks =
        chunk("JSON", json) + chunk("BIN", {reinterpret_cast<const char*>(numbers), sizeof numbers});
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

}  // namespace driftline
