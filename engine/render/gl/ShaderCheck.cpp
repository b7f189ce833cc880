/*
 * Lists the shader files by whether another one includes them, and checks them by loading them for
 * real. Listing reads each file's include lines first, since the role of a file is known only once
 * all have been read. The checks return nothing: success is simply the absence of a `DataError`
 * from the source reader or the compiler.
 */
#include "engine/render/gl/ShaderCheck.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Asset.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/ShaderSource.h"
#include "engine/storage/Files.h"

namespace engine::gl {
namespace {

constexpr std::string_view kExtension = ".glsl";

/// One that cannot be read includes nothing here: its own check names it.
std::vector<std::string> includedBy(const std::filesystem::path& file) {
    std::vector<std::string> names;
    for (const std::string& line : split(readFile(file).value_or(""), '\n')) {
        if (const std::optional<std::string> included = includedFile(line)) names.push_back(*included);
    }
    return names;
}

/// The words of `switches` whose bits are set in `chosen`, as `Shader` takes them.
std::string definesOf(const std::vector<std::string>& switches, unsigned chosen) {
    std::string defines;
    for (std::size_t bit = 0; bit < switches.size(); ++bit) {
        if ((chosen >> bit & 1U) != 0) defines += switches[bit] + ' ';
    }
    return defines;
}

enum class Role { Program, Piece };

/// The names of the files of data/shaders that have that role.
std::vector<std::string> shaderFiles(Role role) {
    std::vector<std::filesystem::path> files;
    std::vector<std::string> included;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(assetPath("shaders"), missing)) {
        if (entry.path().extension() != kExtension) continue;
        files.push_back(entry.path());
        std::ranges::copy(includedBy(entry.path()), std::back_inserter(included));
    }
    std::vector<std::string> names;
    for (const std::filesystem::path& file : files) {
        const Role itsRole = contains(included, file.filename().string()) ? Role::Piece : Role::Program;
        if (itsRole == role) names.push_back(file.stem());
    }
    // Directory order is unspecified, so sorting keeps the result the same from run to run.
    std::ranges::sort(names);
    return names;
}

}  // namespace

std::vector<std::string> shaderPrograms() {
    return shaderFiles(Role::Program);
}

std::vector<std::string> shaderPieces() {
    return shaderFiles(Role::Piece);
}

void checkShader(const std::string& name) {
    // Reading the source already throws on a bad include, before anything is compiled.
    const std::vector<std::string> switches = ShaderSource("", name + std::string(kExtension)).switches();
    // Three switches make 8 passes, and none still makes one, with no defines. Each further switch
    // doubles the work.
    for (unsigned chosen = 0; chosen < 1U << switches.size(); ++chosen) {
        // Built directly rather than through `Shader::named`, so each variant is freed at the end
        // of its pass and the cache stays as it was.
        const Shader compiled(name, definesOf(switches, chosen));
    }
}

void checkIncludes(const std::string& name) {
    // The constructor does the whole check, and the object itself is not needed.
    const ShaderSource source("", name + std::string(kExtension));
}

}  // namespace engine::gl
