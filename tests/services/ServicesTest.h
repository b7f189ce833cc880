#pragma once

#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "kits/ads/HouseAdScreen.h"
#include "services/config/RemoteConfigManager.h"
#include "tests/support/GameTest.h"

class ServicesTest : public GameTest {
protected:
    /// Brings the shipped services up, and gives the advertisements time to load.
    void launch(const std::string& overrides = {}) {
        boot();
        build("- use: services/all\n  " + overrides);
        run(1);
    }

    static void set(AD_Placeholders key, int value) {
        RemoteConfigManager::Instance->SetCustomBoolPlaceholder(key, value);
    }
    static HouseAdScreen& adScreen() { return the<HouseAdScreen>(); }

    /// Whether a line of the event file contains `text`.
    bool recorded(const std::string& text) const {
        return userFolder.read("events.jsonl").find(text) != std::string::npos;
    }
};
