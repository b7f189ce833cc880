#pragma once

#include "core/Game.h"
#include "engine/audio/AudioSource.h"

// To play a clip on a source of its own, a component uses the engine's `playOn(source, clip, volume)`.

/// Plays effect `id` of the `SfxList` through the shared pool; nothing for an id outside the list.
void playSfx(int id, float volume = 1);

inline constexpr int kNoMusic = -1;
/// Cross-fades to entry `id` of the `MusicList` within a second. `kNoMusic` fades out; any other id does nothing.
void playMusic(int id);
