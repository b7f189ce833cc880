/*
 * Keeps a slider position from 0 to 1 for each mixer group and turns it into decibels for the
 * mixer. Loading reads the saved text into `listAudioGroupParams`, then sends every entry through
 * `UpdateAudioMixerGroups`, the same path a moved slider takes. Saving writes the entries as bare
 * numbers, so a saved number belongs to a group only by its place in the list.
 */
#include "core/audio/SoundManager.h"

#include "core/idioms/Formats.h"
#include "core/idioms/Singleton.h"
#include "core/save/SaveManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Strings.h"

namespace QX::Generics {

REGISTER(SoundManager::AudioGroupParams) {
    FIELDS(exposedParameterName, volume);
}

REGISTER(SoundManager) {
    FIELDS(_AudioMixer, SaveName, sMasterGrp, listAudioGroupParams, animCurves, minVol, maxVol);
    METHODS(B_LoadGroupVolumes, Bool_SaveMixerValues, returnVolume, GetLevel, GetLevelWithSliderID);
}

// With this, the entries can stand for the mixer's groups everywhere else.
void SoundManager::checkData() const {
    std::vector<std::string> needed;
    std::vector<std::string> given;
    if (!_AudioMixer) throw DataError("a SoundManager needs its _AudioMixer");
    for (const std::string& group : _AudioMixer->groupsUnder(sMasterGrp)) needed.push_back(group + "Vol");
    given.reserve(listAudioGroupParams.size());
    for (const AudioGroupParams& entry : listAudioGroupParams) given.push_back(entry.exposedParameterName);
    // Order counts as well as names: groups `Music` and `Fx` need exactly `MusicVol`, then
    // `FxVol`.
    if (given != needed) throw DataError(fmt::format("listAudioGroupParams must list {}", join(needed, ", ")));
}

void SoundManager::onCreate() {
    keepOnly(instance, *this);
}

// The call that starts the load returns false. A later one returns true once and resets the
// counter, so calling again after that loads anew.
bool SoundManager::B_LoadGroupVolumes() {
    return loadInProgress.step(*this, load());
}

Routine SoundManager::load() {
    const SaveReading saved(SaveName);
    if (saved.isEmpty()) {
        Bool_SaveMixerValues();
    } else {
        saved.finish(readVolumes(saved.text()));
    }
    for (int i = 0; i < countOf(listAudioGroupParams); ++i) UpdateAudioMixerGroups(i, listAudioGroupParams[i].volume);
    co_return;
}

bool SoundManager::readVolumes(const std::string& text) {
    std::vector<std::string> numbers = split(text, ':');
    // Each saved number ends in a colon, so `0.5:1:` leaves an empty last piece. A text cut short,
    // such as `0.5:0.`, ends in `0.`, which is dropped and makes the result false.
    bool isSound = numbers.back().empty();
    numbers.pop_back();
    for (int i = 0; i < countOf(listAudioGroupParams) && i < countOf(numbers); ++i) {
        // Text that is no number becomes -1 and fails the range test, so that entry keeps the
        // volume it had.
        const float volume = parseFloat(numbers[i]).value_or(-1);
        const bool isPosition = volume >= 0 && volume <= 1;
        if (isPosition) listAudioGroupParams[i].volume = volume;
        isSound = isSound && isPosition;
    }
    // Before a group was added there were fewer numbers; the new groups keep their first-run volume.
    return isSound && numbers.size() <= listAudioGroupParams.size();
}

bool SoundManager::Bool_SaveMixerValues() {
    std::string text;
    for (const AudioGroupParams& entry : listAudioGroupParams) text += decimalText(entry.volume) + ':';
    return SaveManager::instance->saveAndReturnTrueAFterSaveProcess(text, SaveName);
}

void SoundManager::UpdateAudioMixerGroups(int sliderID, float newVolume) {
    AudioGroupParams& entry = listAudioGroupParams.at(sliderID);
    entry.volume = newVolume;
    _AudioMixer->setLevel(entry.exposedParameterName, returnVolume(newVolume));
}

float SoundManager::returnVolume(float newVolume) const {
    // With the default span, a curve value of 0.5 gives 0.5 * 80 + 0 - 80 = -40; curve values 0
    // and 1 give -80 and 0.
    return animCurves.evaluate(newVolume) * minVol + maxVol - minVol;
}

float SoundManager::GetLevel(const std::string& name) const {
    return _AudioMixer->level(name).value_or(0);
}

float SoundManager::GetLevelWithSliderID(int sliderID) const {
    return hasIndex(listAudioGroupParams, sliderID) ? GetLevel(listAudioGroupParams[sliderID].exposedParameterName) : 0;
}

}  // namespace QX::Generics
