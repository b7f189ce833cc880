#include "engine/storage/Files.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGameFolder = "calmvex";
constexpr std::string_view kTemporaryExtension = ".tmp";
constexpr std::size_t kReadBlock = 4096;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const fs::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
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
    const File file = openFile(path, "rb");
    if (!file) return std::nullopt;
    std::string contents;
    char block[kReadBlock];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) contents.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return contents;
}

std::optional<std::string> whyUnreadable(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return fmt::format("there is no file {}", path.string());
    if (error) return fmt::format("{} cannot be read: {}", path.string(), error.message());
    // A folder opens, and then reads as nothing; a pipe would wait for a writer.
    if (!fs::is_regular_file(status)) return fmt::format("{} is not a file", path.string());
    if (openFile(path, "rb")) return std::nullopt;
    return fmt::format("{} cannot be read: {}", path.string(), std::strerror(errno));
}

bool replaceFile(const fs::path& path, std::string_view contents, const WriteFault& fault) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // Two copies of the game must not write into one temporary file.
    const fs::path temporary = fmt::format("{}.{}{}", path.string(), getpid(), kTemporaryExtension);
    if (writeAndFlush(temporary, contents, fault) && mayTake(WriteStep::Rename, fault) &&
        std::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    logWarning("Could not write {}: {}", path.string(), std::strerror(errno));
    fs::remove(temporary, ignored);
    return false;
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
    std::error_code ignored;
    if (!fs::exists(path, ignored)) return std::nullopt;
    const std::optional<std::string> text = readFile(path);
    std::optional<Json> json = text ? Json::parse(*text) : std::nullopt;
    if (json && isSound(*json)) return json;
    setAside(path, text ? "is damaged" : "cannot be read");
    return std::nullopt;
}

}  // namespace engine
