/*
 * Builds a shader's GL programs on demand and keeps each under the text of its defines. Variant
 * writes that text and, when it is new, has Source put the preambles and defines before the
 * shader's own code, and Build compile and link the two stages. Build also looks up the uniforms,
 * so that drawing needs no search by name. Upload must have set the shader first. A variant that
 * fails to build throws before it is stored, so the next request tries again.
 */
#include "engine/render/gl/GlShader.h"

#include <fmt/format.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace driftline {
namespace {

// GLSL wants #version before anything else, so this opens the text of both stages.
constexpr const char* kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
constexpr const char* kVertexPreamble = "#define VERTEX\n#define varying out\n";
constexpr const char* kFragmentPreamble = "#define FRAGMENT\n#define varying in\nout vec4 fragColor;\n";
// A bake runs the vertex stage's code per pixel, one pixel a vertex, over a triangle that covers the targets.
constexpr const char* kBakePreamble = "#define VERTEX\n#define BAKING\n#define varying\n";
// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), a triangle that holds the whole clip
// square. It needs no vertex buffer, as the corners come from gl_VertexID alone.
constexpr const char* kBakeCover =
    "void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0); }\n";
constexpr GLsizei kMaxMessage = 2048;

/// The line that a compiler's message is about: with includes expanded, its number alone would not find it.
std::string BlamedLine(const char* message, const std::string& source) {
    int number = 0;
    // Skips to the first colon and reads the number after it, so "0:12(5): error" gives 12.
    // Without a number there, the blamed line is left empty.
    if (std::sscanf(message, "%*[^:]:%d", &number) != 1) return "";
    std::istringstream lines(source);
    std::string line;
    while (number-- > 0) std::getline(lines, line);
    return line;
}

}  // namespace

GlShader::~GlShader() {
    for (const auto& [defines, program] : variants_) glDeleteProgram(program.id);
}

// The defines are both the program's key and part of its source, so whatever changes the code must
// show in them. The reference returned stays good while other variants are added, because a map
// does not move its elements.
const GlProgram& GlShader::Variant(const Shader::Pass& pass, const Material::Keywords& keywords, Stage stage) {
    std::string defines = "#define PASS_" + pass.name + '\n';
    for (const std::string& keyword : keywords) defines += "#define " + keyword + '\n';
    if (stage == Stage::Skinned) defines += "#define SKINNED\n";
    if (stage == Stage::Baked) defines += "#define BAKED\n";
    if (filtersFloats_) defines += "#define FLOAT_FILTERING\n";
    // Being part of the key, this also keeps a bake apart from the plain variant with the same
    // pass and keywords.
    if (stage == Stage::Bake) defines = kBakePreamble + defines;
    auto found = variants_.find(defines);
    if (found == variants_.end()) {
        const bool bake = stage == Stage::Bake;
        // In a bake the shader's own code runs in the fragment stage alone, and the vertex stage
        // is just the covering triangle.
        const std::string vertex = bake ? fmt::format("{}{}", kPreamble, kBakeCover) : Source(kVertexPreamble, defines);
        found = variants_.emplace(defines, Build(vertex, Source(bake ? "" : kFragmentPreamble, defines))).first;
    }
    return found->second;
}

std::string GlShader::Source(const char* stagePreamble, const std::string& defines) const {
    return fmt::format("{}{}{}{}", kPreamble, stagePreamble, defines, shader_->source);
}

GlProgram GlShader::Build(const std::string& vertex, const std::string& fragment) const {
    GlProgram program;
    program.id = glCreateProgram();
    std::vector<GLuint> stages;
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, &vertex), std::pair(GL_FRAGMENT_SHADER, &fragment)}) {
        stages.push_back(Compile(stage, *source));
        glAttachShader(program.id, stages.back());
        glDeleteShader(stages.back());
    }
    glLinkProgram(program.id);
    // A shader deleted while attached lives on, with its compiled form, until it is detached.
    for (const GLuint compiled : stages) glDetachShader(program.id, compiled);
    GLint linked = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kMaxMessage] = "";
        glGetProgramInfoLog(program.id, kMaxMessage, nullptr, message);
        throw std::runtime_error(fmt::format("shader \"{}\" does not link: {}", shader_->name, message));
    }

    // GLSL ES 3.00 cannot give a block's binding in the shader, so it is set here. A program that
    // does not use the block has no index to bind.
    if (const GLuint block = glGetUniformBlockIndex(program.id, "View"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(program.id, block, GlProgram::kViewBlock);
    }
    program.model = glGetUniformLocation(program.id, "uModel");
    program.bones = glGetUniformLocation(program.id, "uBones");
    program.sceneDepth = glGetUniformLocation(program.id, "uSceneDepth");
    program.vertexData = glGetUniformLocation(program.id, "uVertexData");
    for (int target = 0; target < Shader::kMostBakeTargets; ++target) {
        program.baked[target] = glGetUniformLocation(program.id, fmt::format("uBaked{}", target).c_str());
    }
    for (const Shader::Property& property : shader_->properties) {
        const GLint location = glGetUniformLocation(program.id, property.name.c_str());
        // Properties that this variant does not use have no location and are left out. The
        // bindings point into the shader's own list, which must therefore stay in place as long as
        // the program is used.
        if (location >= 0) program.properties.push_back({&property, location});
    }
    return program;
}

GLuint GlShader::Compile(GLenum stage, const std::string& source) const {
    const char* text = source.c_str();
    const GLuint id = glCreateShader(stage);
    glShaderSource(id, 1, &text, nullptr);
    glCompileShader(id);
    GLint compiled = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &compiled);
    if (compiled) return id;

    char message[kMaxMessage] = "";
    glGetShaderInfoLog(id, kMaxMessage, nullptr, message);
    glDeleteShader(id);
    // BlamedLine needs the same full text that was compiled, preambles included, for the line
    // numbers to agree.
    throw std::runtime_error(
        fmt::format("shader \"{}\" does not compile: {}{}", shader_->name, message, BlamedLine(message, source)));
}

}  // namespace driftline
