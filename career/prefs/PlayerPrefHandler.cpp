/*
 * Reads and writes the career's settings and progress in the key-value store. A `Pref` holds just
 * a key and a default, so each read goes to the store and no copy can grow stale. Numbered entries
 * use a short-lived `Pref` whose key is put together from the index. The first start also picks a
 * quality level by the device's memory.
 */
#include "career/prefs/PlayerPrefHandler.h"

#include "career/prefs/DeviceQuality.h"
#include "core/idioms/Singleton.h"
#include "engine/render/Quality.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// Prefix and index are simply joined: "vehicle" and 3 give "vehicle3". An entry that was never
// written reads as 0.
Pref<int> indexed(std::string_view prefix, int index) {
    return {fmt::format("{}{}", prefix, index), 0};
}

// The dash keeps the pairs apart: mode 1, level 11 and mode 11, level 1 would otherwise share a
// key.
Pref<int> levelStatus(int mode, int level) {
    return {fmt::format("LevelStatus{}-{}", mode, level), 0};
}

}  // namespace

template <class T>
T Pref<T>::get() const {
    // Null both for a missing key and for a value stored as another type, so either one yields the
    // default.
    const T* stored = std::get_if<T>(prefs().find(key_));
    return stored ? *stored : fallback_;
}

template <class T>
void Pref<T>::set(const T& value) const {
    prefs().set(key_, value);
}

// The bodies of `get` and `set` are in this file, so a `Pref` of a further type needs its own line
// here.
template class Pref<int>;
template class Pref<float>;
template class Pref<std::string>;

REGISTER(PlayerPrefHandler) {
    METHODS(SetQualitySettingByDefault);
}

void PlayerPrefHandler::onCreate() {
    keepAcrossScenes(Instance, *this);
}

void PlayerPrefHandler::onFirstRun() {
    // The flag is stored, so later starts keep the quality that the player has chosen since.
    if (IsFirestTimeGameStart == 0) {
        IsFirestTimeGameStart = 1;
        SetQualitySettingByDefault();
    }
    // Already now, so that the right shaders are made behind the start-up screens.
    applyQuality();
}

void PlayerPrefHandler::SetQualitySettingByDefault() {
    qualitySettings = qualityForThisDevice();
}

void PlayerPrefHandler::applyQuality() {
    // The repair is written back to the store, unlike the one in `controlLayout`.
    if (qualitySettings < 0 || qualitySettings >= Quality::kLevelCount) qualitySettings = qualitySettings.fallback();
    quality().setLevel(qualitySettings);
}

int PlayerPrefHandler::controlLayout() const {
    constexpr int kLayoutCount = 3;
    const int stored = controlsValue;
    // A stored 7 yields the default 1, and the stored value stays untouched.
    return stored >= 0 && stored < kLayoutCount ? stored : controlsValue.fallback();
}

int PlayerPrefHandler::GetModeStatusValue(int modeIndex) const {
    return indexed("mode", modeIndex);
}

void PlayerPrefHandler::SetModeStatusValue(int modeIndex, int value) {
    // Assigning to the temporary `Pref` writes to the store, so the value outlives it.
    indexed("mode", modeIndex) = value;
}

int PlayerPrefHandler::GetLevelStatusValue(int modelIndex, int LevelIndex) const {
    return levelStatus(modelIndex, LevelIndex);
}

void PlayerPrefHandler::SetLevelStatusValue(int modelIndex, int LevelIndex, int value) {
    levelStatus(modelIndex, LevelIndex) = value;
}

int PlayerPrefHandler::GetVehicleStatusValue(int vehicleIndex) const {
    return indexed("vehicle", vehicleIndex);
}

void PlayerPrefHandler::SetVehicleStatusValue(int vehicleIndex, int value) {
    indexed("vehicle", vehicleIndex) = value;
}

int PlayerPrefHandler::GetTotalModeLevelsValue(int modeIndex) const {
    return indexed("TotalLevels", modeIndex);
}

void PlayerPrefHandler::SetTotalModeLevelsValue(int modeIndex, int value) {
    indexed("TotalLevels", modeIndex) = value;
}

int PlayerPrefHandler::GetRewardDayValue(int rewardIndex) const {
    return indexed("RewardDayValue", rewardIndex);
}

void PlayerPrefHandler::SetRewardDayValue(int rewardIndex, int value) {
    indexed("RewardDayValue", rewardIndex) = value;
}
