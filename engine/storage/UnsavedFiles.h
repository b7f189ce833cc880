#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

/// The saves whose latest write failed, for any reason: a full disk, a folder made read-only or taken by another copy
/// of the game, a copy that has to be written first. While there is one, what the player has done since may be lost,
/// and the game says so. Each is written again with its latest contents every 10 s of real time, and once more as the
/// world ends, until a write of it works. Each failure is warned of once, not at every retry.
class UnsavedFiles : public Service {
public:
    UnsavedFiles();
    ~UnsavedFiles() override;

    /// Replaces `file` as `replaceFile` does. When that fails, these contents are the ones written again. While `after`
    /// waits to be written, `file` waits too and is written after it, as a damaged save after its copy.
    bool save(const std::filesystem::path& file, std::string_view contents,
              const std::optional<std::filesystem::path>& after = {});
    /// Writes every file that is waiting now, as when the program must end at once.
    void writeAgain();

    /// A file holds less than the game has saved in it.
    bool any() const { return !files_.empty(); }
    bool holds(const std::filesystem::path& file) const { return files_.contains(file); }
    /// The latest save failed. It stays so while the retries fail, and ends with a save that works or with a round of
    /// retries that leaves nothing waiting.
    bool latestFailed() const { return latestFailed_; }
    /// A line for each file that waits, which names it and why it could not be written.
    std::vector<std::string> losses() const;

private:
    struct Waiting {
        std::string contents;
        std::optional<std::filesystem::path> after;
        /// Why its latest write failed.
        std::string failure;
    };

    bool write(const std::filesystem::path& file, Waiting waiting);
    void writeAgainWhenDue();

    /// The contents that each file should have.
    std::map<std::filesystem::path, Waiting> files_;
    bool latestFailed_ = false;
    /// The real time of the next round of writes, while a file waits.
    std::optional<double> retryTime_;
};

inline UnsavedFiles& unsavedFiles() {
    return service<UnsavedFiles>();
}

/// What the world that ended last could not write, even in its last round: its `losses`, which are lost.
std::vector<std::string> savesLostAtTheEnd();

}  // namespace engine
