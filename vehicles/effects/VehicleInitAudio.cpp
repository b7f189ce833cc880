/*
 * Fades a vehicle's audio sources between silence and the volumes remembered just before each
 * fade. Fading in first lowers those volumes by an amount that depends on the number of players
 * and on who flies, then sets pitch and blend. Fading out starts from the current levels and hides
 * the group at the end.
 */
#include "vehicles/effects/VehicleInitAudio.h"

#include "core/idioms/Progress.h"
#include "core/records/DataRef.h"
#include "engine/audio/AudioSource.h"

namespace QX::Generics {

REGISTER(VehicleInitAudio) {
    FIELDS(Grp_Audio, listAudioSources);
    METHODS(bInitAudioSource, FadeOut);
}

namespace {

constexpr float kFadeInSeconds = 2;
constexpr float kFadeOutSeconds = 1;
constexpr float kOpponentOffset = -0.1F;
constexpr float kTwoPlayersOffset = -0.2F;
constexpr float kDetuning = 0.01F;
constexpr int kSpatialSource = 2;
constexpr float kSecondPlayerBlend = 0.6F;

}  // namespace

bool VehicleInitAudio::bInitAudioSource() {
    return step(fadeIn());
}

void VehicleInitAudio::FadeOut() {
    // A fade-in still under way would write to the same volumes.
    stopRoutines();
    startRoutine(fadeOut());
}

Routine VehicleInitAudio::fadeIn() {
    // The volumes are read before the fade starts, since the fade overwrites them.
    rememberVolumes(volumeOffset());
    setVoicesApart();
    show(Grp_Audio, true);
    co_await fade(0, 1, kFadeInSeconds);
}

Routine VehicleInitAudio::fadeOut() {
    b_InitDone = false;
    rememberVolumes(0);
    co_await fade(1, 0, kFadeOutSeconds);
    show(Grp_Audio, false);
    b_InitDone = true;
}

float VehicleInitAudio::volumeOffset() const {
    const int players = menuSelection().HowManyPlayer;
    if (isHuman()) return players == 2 ? kTwoPlayersOffset : 0;
    return players == 1 ? kOpponentOffset : 0;
}

void VehicleInitAudio::rememberVolumes(float offset) {
    volumes.clear();
    // With an offset of -0.2, a volume of 0.8 is remembered as 0.6, and one of 0.1 as 0.
    for (const Ref<AudioSource>& source : listAudioSources) volumes.push_back(std::max(source->volume + offset, 0.F));
}

void VehicleInitAudio::setVoicesApart() {
    // The first player keeps its pitch and blend, and an empty list has no front to detune.
    if (playerNumber() == 0 || listAudioSources.empty()) return;
    listAudioSources.front()->pitch += rng().range(-kDetuning, kDetuning);
    if (!isHuman()) return;
    for (int i = 0; i < countOf(listAudioSources); ++i) {
        listAudioSources[i]->spatialBlend = i == kSpatialSource ? kSecondPlayerBlend : 0;
    }
}

Routine VehicleInitAudio::fade(float from, float to, float duration) {
    return over(duration, [this, from, to](float progress) {
        const float level = lerp(from, to, progress);
        for (int i = 0; i < countOf(listAudioSources); ++i) listAudioSources[i]->volume = volumes[i] * level;
    });
}

}  // namespace QX::Generics
