/*
 * Turns an ambience id into a cross-fade or a fade-out on the ring of sources inherited from
 * CrossFader.
 */
#include "core/audio/AmbianceManager.h"

#include "core/audio/AudioLists.h"
#include "core/idioms/Singleton.h"

namespace QX::Generics {

REGISTER(AmbianceManager) {
    BASE(CrossFader);
    METHODS(playAmbiance);
}

void AmbianceManager::onCreate() {
    keepFirst(instance, *this);
}

void AmbianceManager::MCrossFade(float crossFadeSpeed, const Asset<AudioClip>& newClip, int whichAnimCurve) {
    logInfo("Cross Fade");
    // Has to come first, because crossFade takes the current source as the rising one.
    startNextSource(newClip, AmbianceList::instance->ListAudioClip, kFromTheStart);
    startRoutine(crossFade(crossFadeSpeed, whichAnimCurve));
}

void AmbianceManager::MFadeOut(float crossFadeSpeed, int whichAnimCurve) {
    startRoutine(fadeOut(crossFadeSpeed, whichAnimCurve));
}

bool AmbianceManager::playAmbiance(int id) {
    const auto& clips = AmbianceList::instance->ListAudioClip;
    // An id such as -1 is a way to ask for silence.
    hasIndex(clips, id) ? MCrossFade(1, clips[id]) : MFadeOut();
    return true;
}

}  // namespace QX::Generics
