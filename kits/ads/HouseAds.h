#pragma once

#include <map>

#include "kits/ads/AdNetwork.h"

namespace kits {

class HouseAdScreen;

/// Advertisements for the game's own modes, drawn by the game and marked as tests. They earn nothing and send nothing,
/// but like a real network's they take a moment to load and need the device to be online.
class HouseAds : public AdMediator {
public:
    std::string platform = "house";
    Ref<HouseAdScreen> screen;
    Ref<SceneObject> banner;
    Ref<SceneObject> rectangle;
    float loadSeconds = 0.3F;

    bool hasConsent() const { return hasConsent_; }

    std::string platformName() const override { return platform; }
    std::string sampleUnit(AdFormat format) const override { return "sample-" + nameOf(format); }
    void initialise(const std::string& key) override;
    void load(AdFormat format, const std::string& unit) override;
    bool isReady(AdFormat format) const override { return ready_.contains(format); }
    void discard(AdFormat format) override { ready_.erase(format); }
    void present(AdFormat format, const std::string& placement) override;

    void setConsent(bool given) override { hasConsent_ = given; }
    void showDebugger() override;
    void createView(AdFormat format, const std::string& unit, AdPosition position) override;
    void setViewParameter(AdFormat format, const std::string& name, const std::string& value) override;
    void showView(AdFormat format, bool visible) override;

private:
    struct View {
        bool isFilled = false;
        bool isWanted = false;
    };

    Routine start();
    Routine fetch(AdInfo ad);
    Routine fillView(AdInfo ad);
    Ref<SceneObject> objectOf(AdFormat format) const { return format == AdFormat::Banner ? banner : rectangle; }

    std::map<AdFormat, AdInfo> ready_;
    std::map<AdFormat, View> views_;
    bool hasConsent_ = false;
};

}  // namespace kits
