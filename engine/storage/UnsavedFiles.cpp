#include "engine/storage/UnsavedFiles.h"

#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr double kRetrySeconds = 10;

/// Kept past the world, for the program's last words.
std::vector<std::string>& lostAtTheEnd() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

UnsavedFiles::UnsavedFiles() {
    world().on(Phase::Settle).subscribe(*this, &UnsavedFiles::writeAgainWhenDue);
}

// NOLINTNEXTLINE(bugprone-exception-escape): a failed write is logged, and what stays unwritten is lost at any rate.
UnsavedFiles::~UnsavedFiles() {
    writeAgain();
    lostAtTheEnd() = losses();
}

bool UnsavedFiles::save(const std::filesystem::path& file, std::string_view contents,
                        const std::optional<std::filesystem::path>& after) {
    latestFailed_ = !write(file, {.contents = std::string(contents), .after = after});
    return !latestFailed_;
}

// A save that waits for another is tried after it, in the same round.
void UnsavedFiles::writeAgain() {
    for (const bool waitsForAnother : {false, true}) {
        std::vector<std::filesystem::path> due;
        for (const auto& [file, waiting] : files_) {
            if (waiting.after.has_value() == waitsForAnother) due.push_back(file);
        }
        for (const std::filesystem::path& file : due) write(file, files_.at(file));
    }
    latestFailed_ = any();
}

std::vector<std::string> UnsavedFiles::losses() const {
    std::vector<std::string> lines;
    for (const auto& [file, waiting] : files_) {
        lines.push_back(fmt::format("Progress could not be saved in {}: {}", file.string(), waiting.failure));
    }
    return lines;
}

bool UnsavedFiles::write(const std::filesystem::path& file, Waiting waiting) {
    if (waiting.after && holds(*waiting.after)) write(*waiting.after, files_.at(*waiting.after));
    const bool mustWait = waiting.after && holds(*waiting.after);
    const std::optional<std::string> why = mustWait ? fmt::format("{} has to be written first", waiting.after->string())
                                                    : whyNotReplaced(file, waiting.contents);
    if (!why) {
        files_.erase(file);
        return true;
    }
    const auto earlier = files_.find(file);
    if (earlier == files_.end() || earlier->second.failure != *why) {
        logWarning("Could not write {}: {}", file.string(), *why);
    }
    waiting.failure = *why;
    files_.insert_or_assign(file, std::move(waiting));
    return false;
}

// The clock is set here rather than in `save`, which the world's end may call when the clocks are gone.
void UnsavedFiles::writeAgainWhenDue() {
    if (!any()) {
        retryTime_.reset();
    } else if (!retryTime_) {
        retryTime_ = realTime() + kRetrySeconds;
    } else if (realTime() >= *retryTime_) {
        retryTime_.reset();
        writeAgain();
    }
}

std::vector<std::string> savesLostAtTheEnd() {
    return lostAtTheEnd();
}

}  // namespace engine
