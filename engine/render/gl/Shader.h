#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

// Thin wrappers of OpenGL ES 3.0. They may be used only while a frame is being drawn.
namespace engine::gl {

/// The program in data/shaders/`name`.glsl. That one file holds both stages, under `#ifdef VERTEX` and `#else`; the
/// version and precision lines are added, and `#include "other.glsl"` works. Inputs use `layout(location = N)`.
class Shader {
public:
    /// The world's one copy, compiled on first use with each word of `defines` defined. A mistake in it throws
    /// `DataError` at the file and line where it was written.
    static const Shader& named(std::string_view name, std::string_view defines = {});

    Shader(std::string_view name, std::string_view defines);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const Shader& use() const;
    /// On the shader in use. `uniform` is a literal; one that the shader lacks is skipped.
    void set(const char* uniform, int value) const;
    void set(const char* uniform, float value) const;
    void set(const char* uniform, Vec2 value) const;
    void set(const char* uniform, Vec3 value) const;
    void set(const char* uniform, Vec4 value) const;
    void set(const char* uniform, const Mat4& value) const;

private:
    int locate(const char* uniform) const;

    unsigned id_ = 0;
    mutable std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace engine::gl
