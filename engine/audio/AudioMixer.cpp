/*
 * Looks up volume groups by name or parameter and turns their decibels into gain factors. A
 * group's gain is its own factor times those of its parents, worked out afresh on every call, so a
 * changed level counts from the next one.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/base/Lists.h"
#include "engine/reflect/Register.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER(AudioMixer::Group) {
    FIELDS(name, parent, parameter, decibels);
}
REGISTER(AudioMixer) {
    FIELDS(groups);
}

namespace {

struct GameMixer : Service {
    Asset<AudioMixer> asset = Asset<AudioMixer>::named("mixer");
};

}  // namespace

float decibelsToGain(float decibels) {
    // Every 20 decibels are a factor of 10, so -20 gives 0.1. The lowest level gives a true 0
    // rather than 0.0001.
    return decibels > kSilentDecibels ? std::pow(10.F, decibels / 20) : 0;
}

bool AudioMixer::setLevel(std::string_view parameter, float decibels) {
    const auto group = std::ranges::find(groups, parameter, &Group::parameter);
    // A level may come from a damaged store.
    constexpr float kLoudest = 20;
    if (group != groups.end()) group->decibels = std::min(decibels, kLoudest);
    return group != groups.end();
}

std::optional<float> AudioMixer::level(std::string_view parameter) const {
    const auto group = std::ranges::find(groups, parameter, &Group::parameter);
    return group != groups.end() ? std::optional(group->decibels) : std::nullopt;
}

std::vector<std::string> AudioMixer::groupsUnder(std::string_view name) const {
    std::vector<std::string> names;
    for (const Group& group : groups) {
        if (group.name == name || group.parent == name) names.push_back(group.name);
    }
    return names;
}

int AudioMixer::groupIndex(std::string_view name) const {
    const auto group = std::ranges::find(groups, name, &Group::name);
    return group != groups.end() ? static_cast<int>(group - groups.begin()) : -1;
}

float AudioMixer::gain(int group) const {
    if (!hasIndex(groups, group)) return 1;
    const int parent = groupIndex(groups[group].parent);
    // A parent counts only if it is listed earlier, so the recursion always ends. The top group
    // finds no parent, and index -1 gives 1. A group at -20 under one at -20 gives 0.01.
    return decibelsToGain(groups[group].decibels) * (parent < group ? gain(parent) : 1);
}

AudioMixer& mixer() {
    return *service<GameMixer>().asset;
}

MixerGroup MixerGroup::named(std::string_view name) {
    // Only the index is kept, so reordering `groups` would make existing references mean other
    // groups.
    const int index = mixer().groupIndex(name);
    if (index < 0) throw DataError("the mixer has no group \"" + std::string(name) + "\"");
    return {index};
}

}  // namespace engine
