/*
 * Fetches one address with curl, blocking until the answer is whole or the transfer breaks off.
 * Each `httpGet` sets up its own handle; curl then calls `receive` for the pieces of the body and
 * `shouldAbort` while it works, and both find the state of the call in its `Transfer`. A status
 * such as 404 still counts as an answer and comes back with its body, while `error` tells of a
 * transfer that failed.
 */
#include "kits/config/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <mutex>
#include <utility>

#include "engine/scene/Clock.h"

namespace kits {
namespace {

constexpr long kMaxRedirects = 3;

struct Transfer {
    const HttpRequest& request;
    const engine::Cancelled& cancelled;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    transfer.tooLarge = std::cmp_greater(transfer.body.size() + count, transfer.request.maxBytes);
    // Taking fewer bytes than offered makes curl give up with a write error, which `describe` then
    // explains by `tooLarge`.
    if (transfer.tooLarge) return 0;
    transfer.body.append(bytes, count);
    return count;
}

int shouldAbort(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->cancelled ? 1 : 0;
}

void configure(CURL* curl, Transfer& transfer) {
    curl_easy_setopt(curl, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Curl reads its options as variadic arguments, so a number must be passed as a `long`. A
    // time-out of 0 sets no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long{engine::toMilliseconds(transfer.request.timeoutSeconds)});
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, shouldAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Curl calls `shouldAbort` only while progress reports are on, so cancelling depends on this.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer.error);
}

/// The detailed message names the host and the time-out, where curl's short one does not.
std::string describe(CURLcode code, const Transfer& transfer) {
    if (transfer.tooLarge) return fmt::format("the answer is longer than {} bytes", transfer.request.maxBytes);
    return transfer.error[0] != 0 ? transfer.error : curl_easy_strerror(code);
}

}  // namespace

HttpResponse httpGet(const HttpRequest& request, const engine::Cancelled& cancelled) {
    // Calls may come from several threads, and curl's global set-up must be done before the first
    // handle.
    static std::once_flag started;
    std::call_once(started, curl_global_init, CURL_GLOBAL_DEFAULT);

    // Declared before the handle and so freed after it, as curl does not copy the list.
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        request.header.empty() ? nullptr : curl_slist_append(nullptr, request.header.c_str()), curl_slist_free_all);
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return {.error = "the transfer could not be set up"};
    Transfer transfer{request, cancelled};
    configure(curl.get(), transfer);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    if (const CURLcode code = curl_easy_perform(curl.get()); code != CURLE_OK) {
        return {.error = describe(code, transfer)};
    }

    long status = 0;
    curl_off_t retrySeconds = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl.get(), CURLINFO_RETRY_AFTER, &retrySeconds);
    return {static_cast<int>(status), std::move(transfer.body), retrySeconds};
}

}  // namespace kits
