#include "engine/storage/UnsavedFiles.h"

#include "engine/scene/Clock.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr double kRetrySeconds = 10;

}  // namespace

UnsavedFiles::UnsavedFiles() {
    world().on(Phase::Settle).subscribe(*this, &UnsavedFiles::writeAgainWhenDue);
}

// NOLINTNEXTLINE(bugprone-exception-escape): a failed write is logged, and what stays unwritten is lost at any rate.
UnsavedFiles::~UnsavedFiles() {
    writeAgain();
}

bool UnsavedFiles::save(const std::filesystem::path& file, std::string_view contents) {
    const bool written = replaceFile(file, contents);
    latestFailed_ = !written;
    if (written) {
        files_.erase(file);
    } else {
        files_.insert_or_assign(file, std::string(contents));
    }
    return written;
}

void UnsavedFiles::writeAgain() {
    std::map<std::filesystem::path, std::string> waiting;
    waiting.swap(files_);
    for (auto& [file, contents] : waiting) {
        if (!replaceFile(file, contents)) files_.emplace(file, std::move(contents));
    }
    latestFailed_ = any();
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

}  // namespace engine
