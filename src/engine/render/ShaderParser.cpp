/*
 * Turns shader text into a Shader: lines that start with a known directive set its fields, and the
 * other lines are gathered as GLSL in its source. Shader::Parse runs one Parser on one file, and
 * an include recurses into the same reading, so the included text lands where the directive stood.
 * Order matters, because each line acts on what was read before it: a state value can name only a
 * property declared above it, and a pass starts from the common state gathered so far.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/render/Shader.h"

namespace driftline {
namespace {

// Each list is in the order of its enumeration.
using Names = std::vector<std::string_view>;
// Being empty, it matches no word, so ReadStateValue goes straight on to a property name or a
// number.
const Names kNumberOnly;
const Names kSwitches{"Off", "On"};
const Names kCullModes{"Off", "Front", "Back"};
// A word's index is stored as its value: "LessEqual" becomes 4. Reordering a list would change the
// state of shaders without an error.
const Names kComparisons{"Disabled", "Never",    "Less",         "Equal", "LessEqual",
                         "Greater",  "NotEqual", "GreaterEqual", "Always"};
const Names kStencilOps{"Keep",   "Zero",          "Replace",      "IncrementSaturate", "DecrementSaturate",
                        "Invert", "IncrementWrap", "DecrementWrap"};
// "#blend SrcAlpha OneMinusSrcAlpha" stores 5 and 10.
const Names kBlendFactors{"Zero",
                          "One",
                          "DstColor",
                          "SrcColor",
                          "OneMinusDstColor",
                          "SrcAlpha",
                          "OneMinusSrcColor",
                          "DstAlpha",
                          "OneMinusDstAlpha",
                          "SrcAlphaSaturate",
                          "OneMinusSrcAlpha"};

struct StateArgument {
    // A pointer to member, so that one loop in ReadState can fill in whichever field a directive
    // names.
    StateValue RenderState::*field;
    const Names* names;
};

// The arguments stand in the order of the values on the line. Trailing values may be left out, and
// their fields then keep what they had.
const std::map<std::string, std::vector<StateArgument>> kStateDirectives{
    {"#cull", {{&RenderState::cull, &kCullModes}}},
    {"#ztest", {{&RenderState::depthTest, &kComparisons}}},
    {"#zwrite", {{&RenderState::depthWrite, &kSwitches}}},
    {"#offset", {{&RenderState::depthOffset, &kNumberOnly}}},
    {"#colormask", {{&RenderState::colorWrite, &kSwitches}}},
    {"#blend", {{&RenderState::sourceBlend, &kBlendFactors}, {&RenderState::destinationBlend, &kBlendFactors}}},
    {"#stencil",
     {{&RenderState::stencilRef, &kNumberOnly},
      {&RenderState::stencilTest, &kComparisons},
      {&RenderState::stencilPass, &kStencilOps},
      {&RenderState::stencilFail, &kStencilOps},
      {&RenderState::stencilDepthFail, &kStencilOps},
      {&RenderState::stencilReadMask, &kNumberOnly},
      {&RenderState::stencilWriteMask, &kNumberOnly}}},
};

const std::map<std::string, Vector4> kFlatTextures{
    {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"clear", {0, 0, 0, 0}}};

using Words = std::vector<std::string>;

Words SplitWords(const std::string& line) {
    // Without a comment, find gives npos and substr keeps the whole line. A line that is only a
    // comment yields no words and is copied to the source like a blank one.
    std::istringstream stream(line.substr(0, line.find("//")));
    Words words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

class Parser {
public:
    Parser(Shader& shader, const Shader::IncludeReader& read) : shader_(shader), read_(read) {}

    void Run(const std::string& file) {
        Include(file);
        if (shader_.name.empty()) throw std::runtime_error(file + ": no #shader line");
        // Done after the whole text is read, so that the implied pass gets every state that was
        // set.
        if (shader_.passes.empty()) shader_.passes.push_back({"MAIN", "", commonState_});
    }

private:
    void Include(const std::string& file) {
        // A file is taken in once, however often it is named. Marking it before its text is read
        // also ends a cycle of includes.
        if (!included_.insert(file).second) return;
        std::istringstream text(read_(file));
        int number = 0;
        for (std::string line; std::getline(text, line);) {
            // Set again for each line, so after a nested include the place returns to the
            // including file at its next line.
            place_ = fmt::format("{}:{}", file, ++number);
            const Words words = SplitWords(line);
            // Directives that are not known here, such as "#version" or "#if", count as GLSL and
            // pass through unchanged.
            if (words.empty() || !ReadDirective(words)) shader_.source += line + '\n';
        }
    }

    /// False for a line of GLSL.
    bool ReadDirective(const Words& words) {
        const std::string& directive = words.front();
        if (directive == "#shader") {
            // The words are joined by single spaces. A bare "#shader" leaves the name empty, which
            // Run then rejects.
            shader_.name = fmt::format("{}", fmt::join(words.begin() + 1, words.end(), " "));
        } else if (directive == "#include") {
            const std::string& quoted = Argument(words, 1);
            // Drops the first and last characters, whatever the quotes are: "common.glsl" in
            // quotes or in angle brackets reads the same.
            Include(quoted.substr(1, quoted.size() - 2));
        } else if (directive == "#queue") {
            shader_.queue = Number<int>(Argument(words, 1));
        } else if (directive == "#bake") {
            shader_.bakeTargets = Number<int>(Argument(words, 1));
            if (shader_.bakeTargets < 1 || shader_.bakeTargets > Shader::kMostBakeTargets) Fail("#bake takes 1 to 4");
        } else if (directive == "#property") {
            ReadProperty(words);
        } else if (directive == "#pass") {
            // The state is copied: directives after this line change this pass alone and leave the
            // common state as it is for the next pass.
            shader_.passes.push_back({Argument(words, 1), words.size() > 2 ? words[2] : "", commonState_});
        } else if (const auto state = kStateDirectives.find(directive); state != kStateDirectives.end()) {
            ReadState(words, state->second);
        } else {
            return false;
        }
        return true;
    }

    void ReadProperty(const Words& words) {
        const std::string& type = Argument(words, 1);
        const std::string& name = Argument(words, 2);
        if (type == "texture") {
            // The default may be left out and is then white, so words[3] in the message below
            // exists whenever the lookup fails.
            const auto flat = kFlatTextures.find(words.size() > 3 ? words[3] : "white");
            if (flat == kFlatTextures.end()) Fail("unknown default texture " + words[3]);
            Declare("sampler2D", {name, Shader::Property::Type::Texture, flat->second});
            // Each texture brings a second property for its scale and offset; 1, 1, 0, 0 leaves
            // texture coordinates unchanged.
            Declare("vec4", {name + "_ST", Shader::Property::Type::Vector, {1, 1, 0, 0}});
            return;
        }
        Vector4 value(0);
        // Takes at most four numbers, from words 3 to 6, and leaves the rest at 0: "#property
        // color _Tint 1 0.5" gives 1, 0.5, 0, 0. Further words are ignored.
        for (std::size_t i = 3; i < std::min<std::size_t>(words.size(), 7); ++i) value[i - 3] = Number<float>(words[i]);
        if (type == "float") {
            Declare("float", {name, Shader::Property::Type::Float, value});
        } else if (type == "vector" || type == "color") {
            Declare("vec4", {name, Shader::Property::Type::Vector, value});
        } else {
            Fail("unknown property type " + type);
        }
    }

    void Declare(std::string_view glslType, const Shader::Property& property) {
        shader_.properties.push_back(property);
        // GLSL reserves names with two underscores; such a property only marks the shader.
        if (property.name.starts_with("__")) return;
        shader_.source += fmt::format("uniform {} {};\n", glslType, property.name);
    }

    /// States ahead of the first pass hold for all passes.
    void ReadState(const Words& words, const std::vector<StateArgument>& arguments) {
        // The directive itself is one of the words, hence the extra one: "#stencil" takes one to
        // seven values, so two to eight words.
        if (words.size() < 2 || words.size() > arguments.size() + 1) Fail("wrong number of values");
        RenderState& state = shader_.passes.empty() ? commonState_ : shader_.passes.back().state;
        for (std::size_t i = 1; i < words.size(); ++i) {
            state.*arguments[i - 1].field = ReadStateValue(words[i], *arguments[i - 1].names);
        }
    }

    StateValue ReadStateValue(const std::string& word, const Names& names) const {
        // The listed names come first, then properties, then numbers, so a property that shares
        // its name with a listed value cannot be reached here.
        if (const auto found = std::ranges::find(names, word); found != names.end()) {
            return StateValue(found - names.begin());
        }
        // A word that is neither a name nor a property must be a whole number; a misspelt one ends
        // in the error of Number.
        if (!shader_.FindProperty(word)) return StateValue(Number<int>(word));
        StateValue value;
        value.property = word;
        return value;
    }

    template <class T>
    T Number(const std::string& word) const {
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word has to be used up. For an int, "1.5" stops at the dot and is refused
        // instead of being read as 1.
        if (error != std::errc() || end != word.data() + word.size()) Fail("unknown value " + word);
        return value;
    }

    // The result refers into `words`, which must outlive it.
    const std::string& Argument(const Words& words, std::size_t index) const {
        if (index >= words.size()) Fail("too few values");
        return words[index];
    }

    [[noreturn]] void Fail(const std::string& problem) const { throw std::runtime_error(place_ + ": " + problem); }

    Shader& shader_;
    // Only a reference, so the reader must live as long as the parser; in Parse both last for the
    // one call.
    const Shader::IncludeReader& read_;
    RenderState commonState_;
    std::set<std::string> included_;
    std::string place_;
};

}  // namespace

// Among properties of the same name the first is found. The pointer goes into the vector and is
// not valid after more properties are added.
const Shader::Property* Shader::FindProperty(std::string_view property) const {
    const auto found = std::ranges::find(properties, property, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

AssetRef<Shader> Shader::Parse(const std::string& file, const IncludeReader& read) {
    auto shader = std::make_shared<Shader>();
    Parser(*shader, read).Run(file);
    return shader;
}

}  // namespace driftline
