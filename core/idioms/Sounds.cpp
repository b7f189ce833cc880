/*
 * Plays effects and music by list index, and does nothing in a scene that lacks the list or its
 * manager.
 */
#include "core/idioms/Sounds.h"

#include "core/audio/AudioLists.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundFxManager.h"

using namespace QX::Generics;

void playSfx(int id, float volume) {
    if (!SfxList::instance || !SoundFxManager::instance) return;
    const auto& clips = SfxList::instance->listAudioClip;
    // An entry in the list may have no clip; it is skipped like an id outside the list.
    if (hasIndex(clips, id) && clips[id]) SoundFxManager::instance->Play(clips[id], volume);
}

void playMusic(int id) {
    if (!MusicList::instance || !MusicManager::instance) return;
    const auto& clips = MusicList::instance->ListAudioClip;
    if (id == kNoMusic) MusicManager::instance->MFadeOut();
    if (hasIndex(clips, id)) MusicManager::instance->MCrossFade(1, clips[id]);
}
