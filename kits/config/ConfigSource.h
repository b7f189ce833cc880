#pragma once

#include "engine/Engine.h"
#include "engine/platform/Background.h"
#include "engine/storage/Json.h"

namespace kits {
using namespace engine;

struct ConfigResponse {
    enum class Status { Success, Pending, Throttled, Failed };

    Status status = Status::Failed;
    /// An object, on success.
    Json values;
    /// When it was fetched or, if throttled, when to ask again; as `calendarTime`.
    std::int64_t time = 0;
    /// The web address or file that was asked.
    std::string address;
    /// Why it failed, for a person to read; empty when nothing was asked, as while offline.
    std::string reason;
};

/// A service that holds settings which can change without a new build.
class ConfigSource : public Component {
public:
    /// Blocks, touches nothing of the world, and so may run on any thread.
    using Fetch = std::function<ConfigResponse(const Cancelled&)>;

    virtual bool isSignedIn() const = 0;
    virtual void signInAnonymously() = 0;
    virtual Fetch prepareFetch() const = 0;
};

}  // namespace kits
