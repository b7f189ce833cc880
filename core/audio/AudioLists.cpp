/*
 * Registers the clip lists for scene data and hands each list's static instance to keepFirst, so
 * that players such as AmbianceManager can reach the clips without a reference.
 */
#include "core/audio/AudioLists.h"

#include "core/idioms/Singleton.h"
#include "engine/audio/AudioClip.h"

namespace QX::Generics {

REGISTER(MusicList) {
    FIELDS(ListAudioClip);
}

REGISTER(AmbianceList) {
    FIELDS(ListAudioClip);
}

REGISTER(SfxList::CustomAudioList) {
    FIELDS(_Name, listAudioClip);
}

REGISTER(SfxList) {
    FIELDS(listAudioClip, listRandomAudioList);
}

void MusicList::onCreate() {
    keepFirst(instance, *this);
}

void AmbianceList::onCreate() {
    keepFirst(instance, *this);
}

void SfxList::onCreate() {
    keepFirst(instance, *this);
}

}  // namespace QX::Generics
