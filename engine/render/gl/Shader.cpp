#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/base/Strings.h"

namespace engine::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr std::string_view kInclude = "#include";
constexpr int kLogLength = 2048;

struct ShaderCache : Service {
    struct Entry {
        std::string name;
        std::string defines;
        std::unique_ptr<Shader> shader;
    };
    std::vector<Entry> entries;
};

std::string readSource(const std::string& fileName) {
    std::ifstream file(assetPath("shaders/" + fileName));
    if (!file) fatal("The shader {} is missing", fileName);
    std::string source;
    for (std::string line; std::getline(file, line);) {
        source += line.starts_with(kInclude) ? readSource(split(line, '"').at(1)) : line + '\n';
    }
    return source;
}

std::string defineLines(std::string_view defines) {
    std::string lines;
    for (const std::string& word : split(defines, ' ')) {
        if (!word.empty()) lines += fmt::format("#define {}\n", word);
    }
    return lines;
}

void attachStage(GLuint program, GLenum kind, std::string_view name, const std::string& body) {
    const std::string source =
        fmt::format("{}{}{}", kPreamble, kind == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", body);
    const char* text = source.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    char log[kLogLength] = "";
    glGetShaderInfoLog(stage, kLogLength, nullptr, log);
    if (!compiled) fatal("The shader {} does not compile: {}", name, log);
    glAttachShader(program, stage);
    glDeleteShader(stage);
}

}  // namespace

const Shader& Shader::named(std::string_view name, std::string_view defines) {
    auto& entries = service<ShaderCache>().entries;
    for (const ShaderCache::Entry& entry : entries) {
        if (entry.name == name && entry.defines == defines) return *entry.shader;
    }
    entries.push_back({std::string(name), std::string(defines), std::make_unique<Shader>(name, defines)});
    return *entries.back().shader;
}

Shader::Shader(std::string_view name, std::string_view defines) : id_(glCreateProgram()) {
    const std::string body = defineLines(defines) + readSource(fmt::format("{}.glsl", name));
    attachStage(id_, GL_VERTEX_SHADER, name, body);
    attachStage(id_, GL_FRAGMENT_SHADER, name, body);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    char log[kLogLength] = "";
    glGetProgramInfoLog(id_, kLogLength, nullptr, log);
    if (!linked) fatal("The shader {} does not link: {}", name, log);
}

Shader::~Shader() {
    glDeleteProgram(id_);
}

const Shader& Shader::use() const {
    glUseProgram(id_);
    return *this;
}

int Shader::locate(const char* uniform) const {
    for (const auto& [known, location] : locations_) {
        if (known == uniform) return location;
    }
    return locations_.emplace_back(uniform, glGetUniformLocation(id_, uniform)).second;
}

void Shader::set(const char* uniform, int value) const {
    glUniform1i(locate(uniform), value);
}

void Shader::set(const char* uniform, float value) const {
    glUniform1f(locate(uniform), value);
}

void Shader::set(const char* uniform, Vec2 value) const {
    glUniform2fv(locate(uniform), 1, &value.x);
}

void Shader::set(const char* uniform, Vec3 value) const {
    glUniform3fv(locate(uniform), 1, &value.x);
}

void Shader::set(const char* uniform, Vec4 value) const {
    glUniform4fv(locate(uniform), 1, &value.x);
}

void Shader::set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine::gl
