/*
 * Compiles a shader file into a linked program, caches programs by name and defines, and sets
 * their uniforms. Each stage is assembled from the preamble, the stage word, the define lines and
 * the file, and a compiler complaint is mapped back to where its line was written. Uniform setters
 * act on the program in use, so `use` comes before `set`. Uniform locations are looked up once and
 * remembered in the shader.
 */
#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/render/gl/ShaderSource.h"

namespace engine::gl {
namespace {

// GLSL wants the version directive ahead of everything else, so this leads the text of both
// stages.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr std::string_view kVertexLine = "#define VERTEX\n";
constexpr int kLogLength = 2048;

// Entries are matched by the exact text of `defines`, so "A B" and "B A" are two programs. The
// shaders sit behind pointers, so references handed out stay valid when the vector grows.
struct ShaderCache : Service {
    struct Entry {
        std::string name;
        std::string defines;
        std::unique_ptr<Shader> shader;
    };
    std::vector<Entry> entries;
};

// Turns "A B" into two `#define` lines. Empty words are skipped, so doubled or trailing spaces do
// no harm.
std::string defineLines(std::string_view defines) {
    std::string lines;
    for (const std::string& word : split(defines, ' ')) {
        if (!word.empty()) lines += fmt::format("#define {}\n", word);
    }
    return lines;
}

using StatusQuery = void (*)(GLuint, GLenum, GLint*);
using LogQuery = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

/// Nothing when the compile or link of `id` worked; otherwise what the driver wrote of it.
std::optional<std::string> failureOf(GLuint id, GLenum status, StatusQuery askStatus, LogQuery readLog) {
    GLint done = 0;
    askStatus(id, status, &done);
    if (done) return std::nullopt;
    // Starts as an empty string, so a driver that writes nothing still gives a valid one. A log
    // longer than the array is cut.
    char log[kLogLength] = "";
    readLog(id, kLogLength, nullptr, log);
    return log;
}

/// One compiled stage, which the program keeps once it is attached.
class CompiledStage {
public:
    /// Throws `DataError` at the file and line of the compiler's complaint.
    CompiledStage(GLenum kind, const std::string& fileName, std::string_view defines) : id_(glCreateShader(kind)) {
        const bool isVertex = kind == GL_VERTEX_SHADER;
        const ShaderSource source(fmt::format("{}{}{}", kPreamble, isVertex ? kVertexLine : "", defineLines(defines)),
                                  fileName);
        const char* text = source.text().c_str();
        glShaderSource(id_, 1, &text, nullptr);
        glCompileShader(id_);
        const std::optional<std::string> failure = failureOf(id_, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
        if (!failure) return;
        // The destructor does not run when a constructor throws, so the shader object is released
        // here.
        glDeleteShader(id_);
        throw DataError(source.place(*failure), true);
    }
    ~CompiledStage() { glDeleteShader(id_); }
    CompiledStage(const CompiledStage&) = delete;
    CompiledStage& operator=(const CompiledStage&) = delete;

    GLuint id() const { return id_; }

private:
    GLuint id_;
};

}  // namespace

const Shader& Shader::named(std::string_view name, std::string_view defines) {
    auto& entries = service<ShaderCache>().entries;
    for (const ShaderCache::Entry& entry : entries) {
        if (entry.name == name && entry.defines == defines) return *entry.shader;
    }
    // The shader is built before the entry is added, so one that throws leaves nothing in the
    // cache and is compiled again on the next request.
    entries.push_back({std::string(name), std::string(defines), std::make_unique<Shader>(name, defines)});
    return *entries.back().shader;
}

Shader::Shader(std::string_view name, std::string_view defines) {
    const std::string fileName = fmt::format("{}.glsl", name);
    // Both stages are released when the constructor ends. GL only marks an attached shader for
    // deletion, so each lives on until the program goes.
    const CompiledStage vertex(GL_VERTEX_SHADER, fileName, defines);
    const CompiledStage fragment(GL_FRAGMENT_SHADER, fileName, defines);
    id_ = glCreateProgram();
    glAttachShader(id_, vertex.id());
    glAttachShader(id_, fragment.id());
    glLinkProgram(id_);
    const std::optional<std::string> failure = failureOf(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    if (!failure) return;
    glDeleteProgram(id_);
    throw DataError(fmt::format("{}: does not link: {}", assetPath("shaders/" + fileName).string(), trim(*failure)),
                    true);
}

Shader::~Shader() {
    glDeleteProgram(id_);
}

const Shader& Shader::use() const {
    glUseProgram(id_);
    return *this;
}

// Names are compared by address, not by text, which spares a string comparison on each call. The
// same text at another address merely gets an entry of its own. The pointer is kept, so it must
// stay valid as long as the shader. A uniform that the program lacks is remembered as -1, which
// the GL setters ignore.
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
    // GLM stores matrices column by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine::gl
