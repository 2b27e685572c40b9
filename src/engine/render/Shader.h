#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/render/GpuSlot.h"
#include "engine/render/RenderState.h"

namespace driftline {

/// A file of assets/shaders: GLSL for both stages, with directives that name it and declare its properties and
/// passes (docs/rendering.md). Variants are compiled as they are first drawn.
class Shader : public Asset {
public:
    struct Property {
        enum class Type { Float, Vector, Texture };

        std::string name;
        Type type = Type::Float;
        Vector4 value{0};  ///< The default; for a texture, the flat colour that stands in for a missing one.
    };

    struct Pass {
        std::string name;
        std::string keyword;  ///< When set, only materials with this keyword draw the pass.
        RenderState state;
    };

    /// Gives the text of an included file.
    using IncludeReader = std::function<std::string(const std::string& file)>;

    /// The highest number of targets that `#bake` may ask for: ES 3.0 promises four.
    static constexpr int kMostBakeTargets = 4;

    int queue = RenderQueue::kGeometry;
    /// When above 0, a renderer whose vertex stage runs on one thread may first work the vertices out in the pixel
    /// stage, into this many four-float targets, which the vertex stage then reads (docs/rendering.md).
    int bakeTargets = 0;
    std::vector<Property> properties;
    std::vector<Pass> passes;
    std::string source;  ///< Plain GLSL, includes expanded.
    GpuSlot gpu;

    /// The shader of that name, or none.
    static AssetRef<Shader> Find(std::string_view name);
    /// Throws std::runtime_error, naming the file and the line, at a directive that it cannot read.
    static AssetRef<Shader> Parse(const std::string& file, const IncludeReader& read);

    const Property* FindProperty(std::string_view property) const;
};

}  // namespace driftline
