/*
 * Turns a clip's name into a checked description, read as a tune or a sound effect by its prefix,
 * and records it among the world's loaded clips.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/synth/SoundEffect.h"
#include "engine/audio/synth/Tune.h"

namespace engine {

namespace {

constexpr std::string_view kMusicPrefix = "music/";

template <class Clip>
std::shared_ptr<AudioClip> readClip(const Node& node) {
    auto clip = std::make_shared<Clip>();
    TypeInfo::of(typeid(Clip)).read(clip.get(), node, {});
    try {
        clip->check();
    } catch (const DataError& error) {
        node.fail(error.what());
    }
    // The list shares ownership, so a clip lives on here after its other users let go.
    service<LoadedClips>().clips.push_back(clip);
    return clip;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(const std::string& name) {
    if (name.starts_with(kMusicPrefix)) return readClip<Tune>(assetNode("music", name.substr(kMusicPrefix.size())));
    return readClip<SoundEffect>(assetNode("sounds", name));
}

}  // namespace engine
