#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kLockFileMode = 0644;

[[noreturn]] void refuse(const fs::path& folder, std::string_view what, std::string_view reason) {
    throw StorageError(fmt::format("The data folder {} {}: {}", folder.string(), what, reason));
}

/// A lock file that an earlier run under another account left behind may be read only; that lock holds as well.
int openLockFile(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
    if (descriptor >= 0 || errno != EACCES) return descriptor;
    const int readOnly = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (readOnly < 0) errno = EACCES;
    return readOnly;
}

}  // namespace

DataFolder::DataFolder(fs::path path) : path_(std::move(path)) {
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) refuse(path_, "cannot be made", error.message());
    lock();
    // The lock file may be left from a time when the folder could still be written.
    if (access(path_.c_str(), W_OK | X_OK) != 0) refuse(path_, "cannot be written", std::strerror(errno));
}

DataFolder::Descriptor::~Descriptor() {
    if (number >= 0) close(number);
}

void DataFolder::lock() {
    lockFile_.number = openLockFile(path_ / kLockName);
    if (lockFile_.number < 0) refuse(path_, "cannot be written", std::strerror(errno));
    if (flock(lockFile_.number, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
        throw StorageError(fmt::format("The data folder {} is in use by another copy of the game", path_.string()));
    }
    // A file system that keeps no locks must not keep the player out.
    logWarning("The data folder {} cannot be locked: {}", path_.string(), std::strerror(errno));
}

}  // namespace engine
