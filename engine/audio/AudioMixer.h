#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Asset.h"

namespace engine {

/// At this level and below, a group is silent.
inline constexpr float kSilentDecibels = -80;

float decibelsToGain(float decibels);

/// A tree of groups, each with a volume in decibels that is exposed under a name. The game's is `mixer` in data.
class AudioMixer {
public:
    static constexpr std::string_view kFolder = "settings";

    struct Group {
        std::string name;
        /// A group listed before this one; empty for the top one.
        std::string parent;
        std::string parameter;
        float decibels = 0;
    };

    std::vector<Group> groups;

    /// False when no group exposes that parameter.
    bool setLevel(std::string_view parameter, float decibels);
    std::optional<float> level(std::string_view parameter) const;
    /// The group of that name, followed by those directly under it: the ones that a player sets.
    std::vector<std::string> groupsUnder(std::string_view name) const;

    /// -1 when there is no such group.
    int groupIndex(std::string_view name) const;
    /// The factor that a group and those above it put on a sound.
    float gain(int group) const;
};

/// The mixer that every source plays through: data/settings/mixer.yaml.
AudioMixer& mixer();

/// One of the mixer's groups, by name in data. The top one by default.
struct MixerGroup {
    int index = 0;

    /// Throws `DataError` when there is no such group.
    static MixerGroup named(std::string_view name);
    void read(const Node& node, const ReadContext&) { *this = named(node.text()); }
};

}  // namespace engine
