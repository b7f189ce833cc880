#include "engine/storage/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGameFolder = "calmvex";
constexpr std::string_view kTemporaryExtension = ".tmp";
constexpr std::size_t kReadBlock = 4096;
constexpr std::size_t kBytesPerMegabyte = std::size_t{1} << 20;
/// Read and written by the user, as the files that `fopen` makes; the umask takes what the user wants away.
constexpr mode_t kNewFileMode = 0666;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const fs::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

/// A file opened for reading, or why it is not. A missing file gives neither.
struct Opening {
    File file{nullptr, std::fclose};
    std::string failure;
};

std::string tooLarge() {
    return fmt::format("is larger than {} MB", kLargestReadFile / kBytesPerMegabyte);
}

Opening cannotBeRead() {
    return {.failure = fmt::format("cannot be read: {}", std::strerror(errno))};
}

/// Why a file of that kind and size is not read; nothing for one that is.
std::optional<std::string> refusal(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) return "is not a regular file";
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestReadFile) return tooLarge();
    return std::nullopt;
}

/// Only a regular file is opened, since a folder opens and then reads as nothing, and opening a device or a pipe may
/// wait for ever or act on it. It is told before the opening and again after it, since the path may change between.
/// Opened without waiting all the same, as a pipe put there between the two would wait for a writer.
Opening openRegularFile(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return errno == ENOENT ? Opening() : cannotBeRead();
    if (const std::optional<std::string> refused = refusal(status)) return {.failure = *refused};
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return errno == ENOENT ? Opening() : cannotBeRead();
    Opening opening{.file = File(fdopen(descriptor, "rb"), std::fclose)};
    if (!opening.file) {
        close(descriptor);
        return cannotBeRead();
    }
    if (fstat(descriptor, &status) != 0) return cannotBeRead();
    if (const std::optional<std::string> refused = refusal(status)) return {.failure = *refused};
    return opening;
}

/// The contents, or why there are none. A missing file gives neither.
struct Reading {
    std::optional<std::string> contents;
    std::string failure;
};

/// Stops past `kLargestReadFile`, since a file may grow while it is read, and some tell no size.
Reading readRegularFile(const fs::path& path) {
    const Opening opening = openRegularFile(path);
    if (!opening.file) return {.failure = opening.failure};
    std::string contents;
    char block[kReadBlock];
    while (const std::size_t count = std::fread(block, 1, sizeof block, opening.file.get())) {
        contents.append(block, count);
        if (contents.size() > kLargestReadFile) return {.failure = tooLarge()};
    }
    if (std::ferror(opening.file.get())) return {.failure = cannotBeRead().failure};
    return {.contents = std::move(contents)};
}

/// In words that name the file.
std::string describeFailure(const fs::path& path, const std::string& failure) {
    if (failure.empty()) return fmt::format("there is no file {}", path.string());
    return fmt::format("{} {}", path.string(), failure);
}

fs::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

/// Without $HOME, as in a service or a cron job, the saves must not land in whatever folder the game was started from.
fs::path homeFolder() {
    fs::path home = folderFromEnvironment("HOME");
    if (!home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir && fs::path(user->pw_dir).is_absolute()) return user->pw_dir;
    throw StorageError("There is no folder for the saves: HOME is not set, and the user has no home folder");
}

bool mayTake(WriteStep step, const WriteFault& fault) {
    if (!fault || !fault(step)) return true;
    errno = EIO;
    return false;
}

bool writeAndFlush(const fs::path& path, std::string_view contents, const WriteFault& fault) {
    if (!mayTake(WriteStep::Open, fault)) return false;
    const File file = openFile(path, "wb");
    if (!file || !mayTake(WriteStep::Write, fault)) return false;
    if (!contents.empty() && std::fwrite(contents.data(), contents.size(), 1, file.get()) != 1) return false;
    return mayTake(WriteStep::Flush, fault) && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

fs::path freeNameBeside(const fs::path& path) {
    std::error_code ignored;
    fs::path name = path.string() + ".damaged";
    for (int number = 2; fs::exists(name, ignored); ++number) name = fmt::format("{}.damaged{}", path.string(), number);
    return name;
}

/// A temporary file, NAME.PROCESS.tmp, whose writer no longer runs.
bool isAbandoned(const fs::path& path) {
    if (path.extension() != kTemporaryExtension) return false;
    const int writer = parseInt(split(path.stem().string(), '.').back()).value_or(0);
    return writer > 0 && kill(writer, 0) != 0 && errno == ESRCH;
}

}  // namespace

fs::path defaultUserFolder() {
    const fs::path dataHome = folderFromEnvironment("XDG_DATA_HOME");
    return (dataHome.empty() ? homeFolder() / ".local/share" : dataHome) / kGameFolder;
}

fs::path userFile(std::string_view name) {
    return world().options().userFolder / name;
}

std::optional<std::string> readFile(const fs::path& path) {
    return readRegularFile(path).contents;
}

std::optional<std::string> readSave(const fs::path& path) {
    Reading reading = readRegularFile(path);
    if (!reading.failure.empty()) throw StorageError(fmt::format("The save {} {}", path.string(), reading.failure));
    return std::move(reading.contents);
}

NeededFile readNeededFile(const fs::path& path) {
    Reading reading = readRegularFile(path);
    if (reading.contents) return {.contents = std::move(reading.contents)};
    return {.whyUnreadable = describeFailure(path, reading.failure)};
}

std::optional<std::string> whyUnreadable(const fs::path& path) {
    const Opening opening = openRegularFile(path);
    if (opening.file) return std::nullopt;
    return describeFailure(path, opening.failure);
}

std::optional<std::string> whyNotReplaced(const fs::path& path, std::string_view contents, const WriteFault& fault) {
    if (std::optional<std::string> why = makeFolderToWriteIn(path.parent_path())) return why;
    // Two copies of the game must not write into one temporary file.
    const fs::path temporary = fmt::format("{}.{}{}", path.string(), getpid(), kTemporaryExtension);
    if (writeAndFlush(temporary, contents, fault) && mayTake(WriteStep::Rename, fault) &&
        std::rename(temporary.c_str(), path.c_str()) == 0) {
        return std::nullopt;
    }
    std::string why = std::strerror(errno);
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return why;
}

bool replaceFile(const fs::path& path, std::string_view contents, const WriteFault& fault) {
    const std::optional<std::string> why = whyNotReplaced(path, contents, fault);
    if (why) logWarning("Could not write {}: {}", path.string(), *why);
    return !why;
}

bool appendToFile(const fs::path& path, std::string_view text) {
    if (makeFolderToWriteIn(path.parent_path())) return false;
    const int descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0) return false;
    const File file(fdopen(descriptor, "ab"), std::fclose);
    if (!file) {
        close(descriptor);
        return false;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    return std::fwrite(text.data(), text.size(), 1, file.get()) == 1 && std::fflush(file.get()) == 0;
}

void removeAbandonedWrites(const fs::path& folder) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (isAbandoned(entry.path())) fs::remove(entry.path(), ignored);
    }
}

void setAside(const fs::path& path, std::string_view reason) {
    const fs::path aside = freeNameBeside(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        logWarning("{} {}, and could not be set aside: {}", path.string(), reason, error.message());
    } else {
        logWarning("{} {}; it was set aside as {}", path.string(), reason, aside.filename().string());
    }
}

std::optional<Json> readJsonFile(const fs::path& path, const std::function<bool(const Json&)>& isSound) {
    const std::optional<std::string> text = readSave(path);
    if (!text) return std::nullopt;
    std::optional<Json> json = Json::parse(*text);
    if (json && isSound(*json)) return json;
    setAside(path, "is damaged");
    return std::nullopt;
}

}  // namespace engine
