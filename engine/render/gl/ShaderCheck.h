#pragma once

#include <string>
#include <vector>

namespace engine::gl {

/// The programs of data/shaders, such as "water": the files that no other one includes.
std::vector<std::string> shaderPrograms();

/// Compiles data/shaders/`name`.glsl with each combination of the switches that it tests, since a mistake may hide
/// behind any of them, and throws `DataError` at the first that fails. Needs a current GL context.
void checkShader(const std::string& name);

}  // namespace engine::gl
