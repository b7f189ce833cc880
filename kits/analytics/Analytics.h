#pragma once

#include "engine/Engine.h"
#include "engine/storage/Json.h"

// The three services that hear what happens in the game. Components implement them.
namespace kits {
using namespace engine;

class AnalyticsSink {
public:
    static constexpr std::string_view kAvailable = "Available";
    /// Blocks and may run on any thread. It gives `kAvailable`, and turns collection on, or names what is missing.
    using Check = std::function<std::string()>;

    virtual ~AnalyticsSink() = default;
    virtual Check prepareCheck() = 0;
    /// `parameters` is an object, or null for none.
    virtual void logEvent(const std::string& name, const Json& parameters) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
};

class DesignEventSink {
public:
    virtual ~DesignEventSink() = default;
    virtual void logDesignEvent(const std::string& id) = 0;
};

struct AdRevenue {
    std::string label;
    std::string network;
    double amount = 0;
    std::string currency;
    Json extras;
};

class AttributionSink {
public:
    virtual ~AttributionSink() = default;
    virtual void logAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace kits
