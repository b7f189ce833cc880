#pragma once

#include <string>
#include <vector>

namespace engine::gl {

/// The programs of data/shaders, such as "water": the files that no other one includes.
std::vector<std::string> shaderPrograms();
/// The other files, such as "stage", which programs include.
std::vector<std::string> shaderPieces();

/// Compiles data/shaders/`name`.glsl with each combination of the switches that it tests, since a mistake may hide
/// behind any of them, and throws `DataError` at the first that fails. Needs a current GL context.
void checkShader(const std::string& name);
/// Reads data/shaders/`name`.glsl with its includes, and throws `DataError` at the first that is wrong. A loop of
/// includes hides its files from the programs, so a piece is read on its own too.
void checkIncludes(const std::string& name);

}  // namespace engine::gl
