/*
 * Turns the events, properties, design ids and ad revenue it is told of into lines of JSON. The
 * public methods differ only in the kind and details they hand to `append`, which builds the line,
 * makes room when the file would outgrow its limit, and writes. No line is held in memory between
 * calls.
 */
#include "kits/analytics/EventFile.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace kits {
namespace {

constexpr std::size_t kBytesPerKilobyte = 1024;

// Keeps what follows the first line end from the middle on, so no line is cut in two. With line
// ends at bytes 2, 5 and 8 of 9, the search starts at 4, finds 5 and leaves the last line.
void dropOlderHalf(const std::filesystem::path& file) {
    const std::string lines = readFile(file).value_or("");
    const std::size_t cut = lines.find('\n', lines.size() / 2);
    replaceFile(file, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace

REGISTER(EventFile) {
    FIELDS(fileName, maxKilobytes);
}

AnalyticsSink::Check EventFile::prepareCheck() {
    return [folder = userFile(fileName).parent_path()] {
        return std::string(makeFolderToWriteIn(folder) ? "UnavailableFolder" : kAvailable);
    };
}

void EventFile::logEvent(const std::string& name, const Json& parameters) {
    append("event", name, parameters);
}

void EventFile::setUserProperty(const std::string& name, const std::string& value) {
    append("property", name, value);
}

void EventFile::logDesignEvent(const std::string& id) {
    append("design", id, {});
}

void EventFile::logAdRevenue(const AdRevenue& revenue) {
    Json details = revenue.extras;
    details.set("network", revenue.network).set("revenue", revenue.amount).set("currency", revenue.currency);
    append("revenue", revenue.label, details);
}

void EventFile::append(const char* kind, const std::string& name, const Json& details) const {
    Json entry;
    entry.set("time", std::to_string(calendarTime())).set("kind", kind).set("name", name);
    if (!details.isNull()) entry.set("details", details);
    const std::string line = entry.dump() + '\n';

    const std::filesystem::path file = userFile(fileName);
    std::error_code missing;
    const std::size_t size = std::filesystem::file_size(file, missing);
    // When the size cannot be read, as before the first line is written, the trim is skipped.
    if (!missing && size + line.size() > maxKilobytes * kBytesPerKilobyte) dropOlderHalf(file);
    appendToFile(file, line);
}

}  // namespace kits
