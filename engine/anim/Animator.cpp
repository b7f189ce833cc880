/*
 * Finds clips by name and hands them to the inherited player. That player keeps a pointer into
 * `clips`, so an entry must stay in place while it plays.
 */
#include "engine/anim/Animator.h"

#include "engine/base/Log.h"
#include "engine/reflect/Register.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER(Animator) {
    BASE(ClipPlayer);
    FIELDS(clips, playOnEnable);
    METHODS(play);
}

void Animator::play(std::string name) {
    // Without a dot, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    const auto clip = clips.find(name.substr(name.rfind('.') + 1));
    if (clip == clips.end()) return logError("The animator of {} has no clip \"{}\"", object().path(), name);
    start(clip->second);
}

void Animator::checkData() const {
    for (const auto& [name, clip] : clips) clip.check(object());
    if (!playOnEnable.empty() && !clips.contains(playOnEnable)) throw DataError("no clip \"" + playOnEnable + "\"");
}

void Animator::onEnable() {
    ClipPlayer::onEnable();
    if (!playOnEnable.empty()) play(playOnEnable);
}

}  // namespace engine
