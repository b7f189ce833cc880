#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/World.h"

namespace engine {

/// The saves whose latest write failed, as on a full disk or in a folder made read-only while playing. While there is
/// one, what the player has done since may be lost, and the game says so. Each is written again with its latest
/// contents every 10 s of real time, and once more as the world ends, until a write of it works.
class UnsavedFiles : public Service {
public:
    UnsavedFiles();
    ~UnsavedFiles() override;

    /// Replaces `file` as `replaceFile` does. When that fails, these contents are the ones written again.
    bool save(const std::filesystem::path& file, std::string_view contents);
    /// Writes every file that is waiting now, as when the program must end at once.
    void writeAgain();

    /// A file holds less than the game has saved in it.
    bool any() const { return !files_.empty(); }
    bool holds(const std::filesystem::path& file) const { return files_.contains(file); }
    /// The latest write of all failed: it stays so while the retries fail, and ends with any write that works.
    bool latestFailed() const { return latestFailed_; }

private:
    void writeAgainWhenDue();

    /// The contents that each file should have.
    std::map<std::filesystem::path, std::string> files_;
    bool latestFailed_ = false;
    /// The real time of the next round of writes, while a file waits.
    std::optional<double> retryTime_;
};

inline UnsavedFiles& unsavedFiles() {
    return service<UnsavedFiles>();
}

}  // namespace engine
