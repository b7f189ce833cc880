#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/Json.h"

namespace engine {

/// The saves cannot be kept where they should be. Its text is one line for the user, which names the folder.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's folder among the user's data: $XDG_DATA_HOME/calmvex, or ~/.local/share/calmvex. Without $HOME, the home
/// is the one that the system's user database gives; throws `StorageError` when there is none.
std::filesystem::path defaultUserFolder();
/// A file in this world's user folder.
std::filesystem::path userFile(std::string_view name);

/// The most of a file that is read, since one in place of the data or of a save could be larger than the memory. It is
/// far above any shipped file (the largest is a picture of 140 KB) and leaves room for a font of every script.
inline constexpr std::size_t kLargestReadFile = std::size_t{64} << 20;

/// Nothing when the file is missing or cannot be read. Only a regular file of at most `kLargestReadFile` bytes is
/// read: a pipe would hold the game, and a device may never end.
std::optional<std::string> readFile(const std::filesystem::path& path);
/// A file that must be there, such as one of the game's data: its contents, or why it has none.
struct NeededFile {
    std::optional<std::string> contents;
    /// In the words of `whyUnreadable`; empty when there are contents.
    std::string whyUnreadable;
};
/// Read as `readFile` reads, but a missing file is told too.
NeededFile readNeededFile(const std::filesystem::path& path);
/// Nothing when the file is missing. Throws `StorageError`, which names it and the reason, when it cannot be read or is
/// not a regular file: such a save is neither damaged nor missing, and must not be replaced.
std::optional<std::string> readSave(const std::filesystem::path& path);
/// Why `path` cannot be read as a file, in words that name it: it is missing, no file, closed to this user, or larger
/// than `kLargestReadFile`. Nothing when it can be read. It reads none of the file, and follows no path into a device.
std::optional<std::string> whyUnreadable(const std::filesystem::path& path);

enum class WriteStep { Open, Write, Flush, Rename };
/// Asked before each step of a replacement; true makes that step fail.
using WriteFault = std::function<bool(WriteStep)>;

/// Writes a temporary file, flushes it and renames it, so that `path` is always wholly old or wholly new.
/// Makes the folder if need be, through `makeFolderToWriteIn`. Nothing when it worked; else why not.
std::optional<std::string> whyNotReplaced(const std::filesystem::path& path, std::string_view contents,
                                          const WriteFault& fault = {});
/// As `whyNotReplaced`, with a warning that gives the reason: false when it failed.
bool replaceFile(const std::filesystem::path& path, std::string_view contents, const WriteFault& fault = {});
/// Adds `text` at the end of a regular file, which is made if need be. Something else in its place, such as a pipe
/// that would hold the game waiting for a reader, is left alone and gives false.
bool appendToFile(const std::filesystem::path& path, std::string_view text);
/// Removes the temporary files of programs that were killed in the middle of `replaceFile`.
void removeAbandonedWrites(const std::filesystem::path& folder);

/// Renames a file that cannot be used to NAME.damaged (then .damaged2, ...), with a warning that gives `reason`.
void setAside(const std::filesystem::path& path, std::string_view reason);

/// Nothing when the file is missing; throws as `readSave` does. One that cannot be parsed, or that `isSound` refuses,
/// is set aside too.
std::optional<Json> readJsonFile(const std::filesystem::path& path, const std::function<bool(const Json&)>& isSound);

}  // namespace engine
