#pragma once

#include <string>

#include "engine/platform/Background.h"

namespace kits {

struct HttpRequest {
    std::string url;
    /// One extra header line, or none.
    std::string header;
    float timeoutSeconds = 0;
    int maxBytes = 0;
};

struct HttpResponse {
    /// 0 when there was no whole answer within the limits.
    int status = 0;
    std::string body;
    std::int64_t retrySeconds = 0;
    /// Why there was no whole answer, for a person to read; empty when there was one.
    std::string error;
};

/// Blocks. Speaks only HTTP and HTTPS.
HttpResponse httpGet(const HttpRequest& request, const engine::Cancelled& cancelled);

}  // namespace kits
