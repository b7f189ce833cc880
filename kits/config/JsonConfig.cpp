#include "kits/config/JsonConfig.h"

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

ConfigResponse parse(const std::string& text, std::int64_t now) {
    const std::optional<Json> values = Json::parse(text);
    if (!values || !values->isObject()) return {};
    return {Status::Success, *values, now};
}

ConfigResponse download(const HttpRequest& request, std::int64_t now, const Cancelled& cancelled) {
    const HttpResponse response = httpGet(request, cancelled);
    if (response.status == kAccepted) return {.status = Status::Pending};
    if (response.status == kTooManyRequests) return {.status = Status::Throttled, .time = now + response.retrySeconds};
    return response.status == kOk ? parse(response.body, now) : ConfigResponse();
}

}  // namespace

REGISTER(JsonConfig) {
    FIELDS(url, shippedFile, timeoutSeconds, maxKilobytes);
}

void JsonConfig::signInAnonymously() {
    playerId_ = installationId();
}

ConfigSource::Fetch JsonConfig::prepareFetch() const {
    if (!device().isOnline) return [](const Cancelled&) { return ConfigResponse(); };
    const std::int64_t now = calendarTime();
    const std::string launchUrl = device().launchOption("config-url");
    HttpRequest request{launchUrl.empty() ? url : launchUrl, {}, timeoutSeconds, maxKilobytes * kBytesPerKilobyte};
    if (request.url.empty()) {
        return
            [file = assetPath(shippedFile), now](const Cancelled&) { return parse(readFile(file).value_or(""), now); };
    }
    if (isSignedIn()) request.header = "X-Installation-Id: " + playerId_;
    return [request, now](const Cancelled& cancelled) { return download(request, now, cancelled); };
}

}  // namespace kits
