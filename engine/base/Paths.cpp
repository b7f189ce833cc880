/*
 * Finds the data from the executable's own location through Linux's /proc, so the current working
 * directory does not matter.
 */
#include "engine/base/Paths.h"

namespace engine {

std::filesystem::path shippedAssets() {
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share/calmvex";
    return std::filesystem::is_directory(installed) ? installed : prefix / "data";
}

}  // namespace engine
