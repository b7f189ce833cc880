#pragma once

#include <filesystem>
#include <set>
#include <string_view>

#include "engine/scene/World.h"

namespace engine {

/// The saves whose latest write failed, as on a full disk or in a folder made read-only while playing. While there is
/// one, what the player has done since may be lost, and the game says so.
class UnsavedFiles : public Service {
public:
    /// Replaces `file` as `replaceFile` does, and remembers whether that failed.
    bool save(const std::filesystem::path& file, std::string_view contents);
    /// A file holds less than the game has saved in it. Only a write of that same file mends it.
    bool any() const { return !files_.empty(); }
    /// The latest write of all failed: it stays so while the retries fail, and ends with any write that works.
    bool latestFailed() const { return latestFailed_; }

private:
    std::set<std::filesystem::path> files_;
    bool latestFailed_ = false;
};

inline UnsavedFiles& unsavedFiles() {
    return service<UnsavedFiles>();
}

}  // namespace engine
