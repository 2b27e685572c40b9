#include "engine/render/gl/GlShader.h"

#include <fmt/format.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace driftline {
namespace {

constexpr const char* kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
constexpr const char* kVertexPreamble = "#define VERTEX\n#define varying out\n";
constexpr const char* kFragmentPreamble = "#define FRAGMENT\n#define varying in\nout vec4 fragColor;\n";
constexpr GLsizei kMaxMessage = 2048;

/// The line that a compiler's message is about: with includes expanded, its number alone would not find it.
std::string BlamedLine(const char* message, const std::string& source) {
    int number = 0;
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

const GlProgram& GlShader::Variant(const Shader::Pass& pass, const Material::Keywords& keywords, bool skinned) {
    std::string defines = "#define PASS_" + pass.name + '\n';
    for (const std::string& keyword : keywords) defines += "#define " + keyword + '\n';
    if (skinned) defines += "#define SKINNED\n";
    if (filtersFloats_) defines += "#define FLOAT_FILTERING\n";
    auto found = variants_.find(defines);
    if (found == variants_.end()) found = variants_.emplace(defines, Build(defines)).first;
    return found->second;
}

GlProgram GlShader::Build(const std::string& defines) const {
    GlProgram program;
    program.id = glCreateProgram();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint compiled = Compile(stage, defines);
        glAttachShader(program.id, compiled);
        glDeleteShader(compiled);
    }
    glLinkProgram(program.id);
    GLint linked = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kMaxMessage] = "";
        glGetProgramInfoLog(program.id, kMaxMessage, nullptr, message);
        throw std::runtime_error(fmt::format("shader \"{}\" does not link: {}", shader_->name, message));
    }

    if (const GLuint block = glGetUniformBlockIndex(program.id, "View"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(program.id, block, GlProgram::kViewBlock);
    }
    program.model = glGetUniformLocation(program.id, "uModel");
    program.bones = glGetUniformLocation(program.id, "uBones");
    program.sceneDepth = glGetUniformLocation(program.id, "uSceneDepth");
    for (const Shader::Property& property : shader_->properties) {
        const GLint location = glGetUniformLocation(program.id, property.name.c_str());
        if (location >= 0) program.properties.push_back({&property, location});
    }
    return program;
}

GLuint GlShader::Compile(GLenum stage, const std::string& defines) const {
    const std::string source =
        fmt::format("{}{}{}{}", kPreamble, stage == GL_VERTEX_SHADER ? kVertexPreamble : kFragmentPreamble, defines,
                    shader_->source);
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
    throw std::runtime_error(
        fmt::format("shader \"{}\" does not compile: {}{}", shader_->name, message, BlamedLine(message, source)));
}

}  // namespace driftline
