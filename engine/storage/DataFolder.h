#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The folder of the saves, made if need be, for one program at a time: two games on one folder would each write
/// over what the other has saved. The hold is an advisory lock on the folder itself, which no tidying of its files can
/// lose and which the system lets go of however the program ends, so a game that was killed never keeps the next one
/// out.
class DataFolder {
public:
    /// Of the saves beside the key-value store's file.
    static constexpr std::string_view kSaveExtension = ".dat";

    /// Throws `StorageError` when the folder cannot be made, read or written, when another program holds it, or when a
    /// save in it cannot be read. Its messages name the folder whole, also when `path` is relative.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    /// Closed when it goes, also when the constructor gives up half way.
    struct Descriptor {
        int number = -1;
        ~Descriptor();
    };

    void lock();
    void refuseUnreadableSaves() const;

    std::filesystem::path path_;
    Descriptor folder_;
};

}  // namespace engine
