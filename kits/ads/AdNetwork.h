#pragma once

#include "engine/Engine.h"
#include "engine/reflect/EnumNames.h"

namespace kits {
using namespace engine;

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class AdPosition { TopCenter, BottomLeft };

/// One advertisement, as its network's events describe it.
struct AdInfo {
    AdFormat format = AdFormat::Banner;
    std::string unit;
    std::string placement;
    /// The network that served it.
    std::string source;
    /// In millionths of a dollar.
    int revenueMicros = 0;

    double revenue() const { return revenueMicros / 1e6; }
};

/// A source of full-screen advertisements, holding at most one of each format.
/// A show raises `displayed`, `paid`, `rewarded` if it was earned, and `hidden`; or only `displayFailed`.
class AdNetwork : public Component {
public:
    Event<> initialised;
    Event<const AdInfo&> loaded, loadFailed, displayed, displayFailed, paid, rewarded, hidden;

    /// What revenue reports call it.
    virtual std::string platformName() const = 0;
    /// The unit that always serves a test advertisement.
    virtual std::string sampleUnit(AdFormat format) const = 0;

    virtual void initialise(const std::string& key) = 0;
    virtual void load(AdFormat format, const std::string& unit) = 0;
    virtual bool isReady(AdFormat format) const = 0;
    virtual void discard(AdFormat format) = 0;
    virtual void present(AdFormat format, const std::string& placement) = 0;
};

/// A network that also fills views which stay on the screen beside the game.
class AdMediator : public AdNetwork {
public:
    virtual void setConsent(bool given) = 0;
    virtual void showDebugger() = 0;

    virtual void createView(AdFormat format, const std::string& unit, AdPosition position) = 0;
    virtual void setViewParameter(AdFormat format, const std::string& name, const std::string& value) = 0;
    virtual void showView(AdFormat format, bool visible) = 0;
};

}  // namespace kits
