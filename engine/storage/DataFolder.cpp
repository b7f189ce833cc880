#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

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

bool isWithin(const fs::path& folder, const fs::path& outer) {
    const fs::path inside = folder.lexically_normal().lexically_relative(outer.lexically_normal());
    return !inside.empty() && *inside.begin() != "..";
}

/// The folder that this program holds, if any. Files may be written from other threads, as the analytics do.
std::mutex heldMutex;
DataFolder* held = nullptr;

}  // namespace

DataFolder::DataFolder(const fs::path& path) : path_(fs::absolute(path)) {
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) refuse(path_, "cannot be made", whyNotMade(path_, error));
    if (const std::optional<std::string> why = hold(folder_)) {
        throw StorageError(fmt::format("The data folder {} {}", path_.string(), *why));
    }
    if (access(path_.c_str(), W_OK | X_OK) != 0) refuse(path_, "cannot be written", std::strerror(errno));
    refuseUnreadableSaves();
    const std::scoped_lock lock(heldMutex);
    held = this;
}

DataFolder::~DataFolder() {
    const std::scoped_lock lock(heldMutex);
    if (held == this) held = nullptr;
}

DataFolder::Descriptor::~Descriptor() {
    if (number >= 0) close(number);
}

void DataFolder::Descriptor::take(Descriptor& other) {
    if (number >= 0) close(number);
    number = std::exchange(other.number, -1);
}

/// Why the folder cannot be held; nothing when it is, or when its file system keeps no locks.
std::optional<std::string> DataFolder::hold(Descriptor& descriptor) const {
    descriptor.number = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor.number < 0) return fmt::format("cannot be read: {}", std::strerror(errno));
    if (flock(descriptor.number, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
    if (errno == EWOULDBLOCK) return "is in use by another copy of the game";
    // A file system that keeps no locks must not keep the player out.
    logWarning("The data folder {} cannot be locked: {}", path_.string(), std::strerror(errno));
    return std::nullopt;
}

bool DataFolder::isStillHeld() const {
    struct stat atPath {};
    struct stat heldOne {};
    return stat(path_.c_str(), &atPath) == 0 && fstat(folder_.number, &heldOne) == 0 &&
           atPath.st_dev == heldOne.st_dev && atPath.st_ino == heldOne.st_ino;
}

// The folder that was held is let go of: it is no longer where the saves go.
std::optional<std::string> DataFolder::holdAgain() {
    if (isStillHeld()) return std::nullopt;
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) return fmt::format("The data folder {} cannot be made: {}", path_.string(), whyNotMade(path_, error));
    Descriptor made;
    if (const std::optional<std::string> why = hold(made)) {
        return fmt::format("The data folder {} {}", path_.string(), *why);
    }
    folder_.take(made);
    logWarning("The data folder {} was made again", path_.string());
    return std::nullopt;
}

/// Such a save would read as missing, and the player would start afresh over it. Each is looked at, not read: the game
/// reads it when it needs it.
void DataFolder::refuseUnreadableSaves() const {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
        if (!isSave(entry.path()) || !fs::exists(entry.path(), ignored)) continue;
        if (const std::optional<std::string> why = whyUnreadable(entry.path())) {
            throw StorageError(fmt::format("The save {}", *why));
        }
    }
}

std::optional<std::string> makeFolderToWriteIn(const fs::path& folder) {
    {
        const std::scoped_lock lock(heldMutex);
        if (held && isWithin(folder, held->path())) {
            if (std::optional<std::string> why = held->holdAgain()) return why;
        }
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error.message();
    return std::nullopt;
}

}  // namespace engine
