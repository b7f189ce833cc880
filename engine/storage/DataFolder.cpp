#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const fs::path& folder, std::string_view what, std::string_view reason) {
    throw StorageError(fmt::format("The data folder {} {}: {}", folder.string(), what, reason));
}

/// Making a folder at a link that leads nowhere, or below one, fails with no more than "File exists".
std::string whyNotMade(const fs::path& folder, const std::error_code& error) {
    std::error_code ignored;
    for (fs::path step = folder; step.has_relative_path(); step = step.parent_path()) {
        if (!fs::is_symlink(step, ignored) || fs::exists(step, ignored)) continue;
        const fs::path target = step.parent_path() / fs::read_symlink(step, ignored);
        return fmt::format("{} is a link to {}, which leads nowhere", step.string(), target.string());
    }
    return error.message();
}

bool isSave(const fs::path& file) {
    return file.filename() == KeyValueStore::kFileName || file.extension() == DataFolder::kSaveExtension;
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : path_(fs::absolute(path)) {
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) refuse(path_, "cannot be made", whyNotMade(path_, error));
    lock();
    if (access(path_.c_str(), W_OK | X_OK) != 0) refuse(path_, "cannot be written", std::strerror(errno));
    refuseUnreadableSaves();
}

DataFolder::Descriptor::~Descriptor() {
    if (number >= 0) close(number);
}

void DataFolder::lock() {
    folder_.number = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_.number < 0) refuse(path_, "cannot be read", std::strerror(errno));
    if (flock(folder_.number, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
        throw StorageError(fmt::format("The data folder {} is in use by another copy of the game", path_.string()));
    }
    // A file system that keeps no locks must not keep the player out.
    logWarning("The data folder {} cannot be locked: {}", path_.string(), std::strerror(errno));
}

/// Such a save would read as missing, and the player would start afresh over it.
void DataFolder::refuseUnreadableSaves() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
        if (isSave(entry.path())) readSave(entry.path());
    }
}

}  // namespace engine
