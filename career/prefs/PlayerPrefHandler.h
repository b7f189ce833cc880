#pragma once

#include "core/Game.h"
#include "core/idioms/Balance.h"

/// One key of the key-value store, read and written like a variable: `playerPrefs().Cash += 100`.
template <class T>
class Pref {
public:
    Pref(std::string key, T fallback) : key_(std::move(key)), fallback_(std::move(fallback)) {}
    Pref(const Pref&) = delete;

    T get() const;
    void set(const T& value) const;
    const T& fallback() const { return fallback_; }

    operator T() const { return get(); }
    Pref& operator=(const T& value) {
        set(value);
        return *this;
    }
    /// Takes the value, never the key.
    Pref& operator=(const Pref& other) { return *this = other.get(); }
    Pref& operator+=(int amount) requires std::is_same_v<T, int> { return *this = credited(get(), amount); }
    Pref& operator-=(int amount) requires std::is_same_v<T, int> { return *this += -amount; }

private:
    std::string key_;
    T fallback_;
};

/// Names every key that the career and its menus keep on the device, with its default.
class PlayerPrefHandler : public Component {
public:
    static inline Ref<PlayerPrefHandler> Instance;

    /// These two tell the main menu how it was entered, and are not stored.
    bool returnFromGameplay = false;
    bool isOpenGarage = false;

    Pref<int> qualitySettings{"QualitySetting", 0};  // 0 low, 1 medium, 2 high
    Pref<float> sfxVolume{"sfxVolume", 1};           // decibels
    Pref<float> musicVolume{"MUSIC_VOLUME", 1};      // decibels
    Pref<int> controlsValue{"Controls", 1};          // 0 joystick, 1 eight arrows, 2 simple arrows
    Pref<int> Cash{"Cash", 0};
    Pref<int> Gems{"Gems", 0};
    Pref<int> CurrentVehicleIndex{"CurrentVehicleIndex", 0};
    Pref<int> CurrentVehicleType{"CurrentVehicleType", 0};  // 0 any, 1 passenger plane, 2 fighter jet
    Pref<int> CurrentModeIndex{"CurrentModeIndex", 0};      // 0 career, 1 racing
    Pref<int> CurrentLevelIndex{"CurrentLevelIndex", 0};
    Pref<std::string> lastDateTime{"lastDateTime", "1/1/0001 12:00:00 AM"};
    Pref<int> IsFirestTimeGameStart{"IsFirestTimeGameStart", 0};

    /// `controlsValue`, or the default where that names no layout.
    int controlLayout() const;
    int GetModeStatusValue(int modeIndex) const;
    void SetModeStatusValue(int modeIndex, int value);
    /// 0 locked, 1 open, n + 1 open with n stars.
    int GetLevelStatusValue(int modelIndex, int LevelIndex) const;
    void SetLevelStatusValue(int modelIndex, int LevelIndex, int value);
    int GetVehicleStatusValue(int vehicleIndex) const;
    void SetVehicleStatusValue(int vehicleIndex, int value);
    int GetTotalModeLevelsValue(int modeIndex) const;
    void SetTotalModeLevelsValue(int modeIndex, int value);
    int GetRewardDayValue(int rewardIndex) const;
    void SetRewardDayValue(int rewardIndex, int value);

    void SetQualitySettingByDefault();
    /// Hands `qualitySettings` to the engine, after putting back the default for a value that names no level.
    void applyQuality();

private:
    void onCreate() override;
    void onFirstRun() override;
};

inline PlayerPrefHandler& playerPrefs() {
    return *PlayerPrefHandler::Instance;
}
