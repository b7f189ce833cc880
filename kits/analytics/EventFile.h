#pragma once

#include "kits/analytics/Analytics.h"

namespace kits {

/// Writes what the three services would be told to a file in the user's folder, one JSON object a line.
class EventFile : public Component, public AnalyticsSink, public DesignEventSink, public AttributionSink {
public:
    std::string fileName = "events.jsonl";
    /// A file that would grow past this loses its older half.
    int maxKilobytes = 256;

    Check prepareCheck() override;
    void logEvent(const std::string& name, const Json& parameters) override;
    void setUserProperty(const std::string& name, const std::string& value) override;
    void logDesignEvent(const std::string& id) override;
    void logAdRevenue(const AdRevenue& revenue) override;

private:
    void append(const char* kind, const std::string& name, const Json& details) const;
};

}  // namespace kits
