#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The folder of the saves, made if need be, for one program at a time: two games on one folder would each write
/// over what the other has saved. The hold is an advisory lock on the folder itself, which no tidying of its files can
/// lose and which the system lets go of however the program ends, so a game that was killed never keeps the next one
/// out. A program holds one data folder at a time.
class DataFolder {
public:
    /// Of the saves beside the key-value store's file.
    static constexpr std::string_view kSaveExtension = ".dat";

    /// Throws `StorageError` when the folder cannot be made, read or written, when another program holds it, or when a
    /// save in it cannot be read. Its messages name the folder whole, also when `path` is relative.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Where the folder at the path is no longer the one held, as when the player deleted it or moved it away while
    /// playing, makes it again and holds it before anything is written into it. Nothing when it is held; else why not,
    /// as when another copy of the game has taken the new one.
    std::optional<std::string> holdAgain();

private:
    /// Closed when it goes, also when the constructor gives up half way.
    struct Descriptor {
        int number = -1;
        Descriptor() = default;
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();
        void take(Descriptor& other);
    };

    std::optional<std::string> hold(Descriptor& descriptor) const;
    bool isStillHeld() const;
    void refuseUnreadableSaves() const;

    std::filesystem::path path_;
    Descriptor folder_;
};

/// Makes `folder` if it is missing, so that a file can be written into it. The data folder that this program holds is
/// first held again, if need be (see `DataFolder::holdAgain`). Nothing when files can go into it; else why not.
std::optional<std::string> makeFolderToWriteIn(const std::filesystem::path& folder);

}  // namespace engine
