/*
 * Gets the settings as a JSON object from a web address or a shipped file. `prepareFetch` reads
 * the device, the clock and the fields, and copies what it needs into the function it returns,
 * which can then run on another thread without touching the component. `download` and
 * `readShipped` both end in `parse`, so a file and an answer must meet the same demands.
 */
#include "kits/config/JsonConfig.h"

#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "kits/config/Http.h"
#include "kits/store/InstallationId.h"

namespace kits {
namespace {

using Status = ConfigResponse::Status;

constexpr int kBytesPerKilobyte = 1024;
constexpr int kOk = 200;
constexpr int kAccepted = 202;
constexpr int kTooManyRequests = 429;

ConfigResponse failure(std::string address, std::string reason) {
    return {.status = Status::Failed, .address = std::move(address), .reason = std::move(reason)};
}

ConfigResponse parse(const std::string& text, std::int64_t now, const std::string& address) {
    const std::optional<Json> values = Json::parse(text);
    if (!values) return failure(address, "the answer is not JSON");
    // Valid JSON is not enough: a list or a number fails too, as `values` must be an object on
    // success.
    if (!values->isObject()) return failure(address, "the answer is not a JSON object");
    return {Status::Success, *values, now, address};
}

ConfigResponse readShipped(const std::filesystem::path& file, std::int64_t now) {
    const std::optional<std::string> text = readFile(file);
    return text ? parse(*text, now, file.string()) : failure(file.string(), "the file cannot be read");
}

ConfigResponse download(const HttpRequest& request, std::int64_t now, const Cancelled& cancelled) {
    const HttpResponse response = httpGet(request, cancelled);
    if (!response.error.empty()) return failure(request.url, response.error);
    if (response.status == kAccepted) return {.status = Status::Pending, .address = request.url};
    if (response.status == kTooManyRequests) {
        // Counted from when the fetch was prepared: 1000 and a wait of 60 give 1060.
        return {.status = Status::Throttled, .time = now + response.retrySeconds, .address = request.url};
    }
    if (response.status != kOk) {
        return failure(request.url, fmt::format("the server answered with HTTP status {}", response.status));
    }
    return parse(response.body, now, request.url);
}

}  // namespace

REGISTER(JsonConfig) {
    FIELDS(url, shippedFile, timeoutSeconds, maxKilobytes);
}

void JsonConfig::signInAnonymously() {
    playerId_ = installationId();
}

ConfigSource::Fetch JsonConfig::prepareFetch() const {
    // The default response is a failure without a reason. Being offline is checked first, so the
    // shipped file is not read then either.
    if (!device().isOnline) return [](const Cancelled&) { return ConfigResponse(); };
    const std::int64_t now = calendarTime();
    const std::string launchUrl = device().launchOption("config-url");
    // The launch option wins over `url`; only when both are empty is the shipped file read.
    HttpRequest request{launchUrl.empty() ? url : launchUrl, {}, timeoutSeconds, maxKilobytes * kBytesPerKilobyte};
    if (request.url.empty()) {
        return [file = assetPath(shippedFile), now](const Cancelled&) { return readShipped(file, now); };
    }
    if (isSignedIn()) request.header = "X-Installation-Id: " + playerId_;
    return [request, now](const Cancelled& cancelled) { return download(request, now, cancelled); };
}

}  // namespace kits
