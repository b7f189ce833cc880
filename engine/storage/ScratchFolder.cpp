/*
 * Makes a new folder under the system's temporary one, with mkdtemp filling in the X's, and
 * deletes it with its contents on destruction.
 */
#include "engine/storage/ScratchFolder.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "calmvex-XXXXXX";
    if (!mkdtemp(name.data())) fatal("Could not make the folder {}", name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
