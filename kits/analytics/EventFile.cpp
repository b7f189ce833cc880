#include "kits/analytics/EventFile.h"

#include <fstream>

#include "engine/storage/Files.h"

namespace kits {
namespace {

constexpr std::size_t kBytesPerKilobyte = 1024;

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
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        return std::string(error ? "UnavailableFolder" : kAvailable);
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
    const std::filesystem::file_status status = std::filesystem::status(file, missing);
    // A pipe or a folder in its place would hold the game, waiting for a reader.
    if (!missing && !std::filesystem::is_regular_file(status)) return;
    const std::size_t size = std::filesystem::file_size(file, missing);
    if (!missing && size + line.size() > maxKilobytes * kBytesPerKilobyte) dropOlderHalf(file);
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

}  // namespace kits
