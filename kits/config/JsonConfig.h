#pragma once

#include "kits/config/ConfigSource.h"

namespace kits {

/// Settings from a JSON object at a web address or, while none is set, from a file that ships with the game.
class JsonConfig : public ConfigSource {
public:
    /// The launch option --config-url takes its place.
    std::string url;
    std::string shippedFile = "settings/remote-config.json";
    float timeoutSeconds = 5;
    int maxKilobytes = 64;

    bool isSignedIn() const override { return !playerId_.empty(); }
    void signInAnonymously() override;
    Fetch prepareFetch() const override;

private:
    std::string playerId_;
};

}  // namespace kits
