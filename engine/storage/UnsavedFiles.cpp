#include "engine/storage/UnsavedFiles.h"

#include "engine/storage/Files.h"

namespace engine {

bool UnsavedFiles::save(const std::filesystem::path& file, std::string_view contents) {
    const bool written = replaceFile(file, contents);
    latestFailed_ = !written;
    if (written) {
        files_.erase(file);
    } else {
        files_.insert(file);
    }
    return written;
}

}  // namespace engine
