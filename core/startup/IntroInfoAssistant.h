#pragma once

#include "core/idioms/BoolStep.h"

namespace QX::Generics {

/// The steps of the start-up load list.
class IntroInfoAssistant : public Component {
public:
    bool bDisplayDebugLog = false;

    bool B_01_LoadLanguage() { return step(loadLanguage()); }
    bool B_02_LoadPlayerProgression() { return step(loadProgression()); }
    bool B_03_LoadSoundParams() { return step(loadVolumes()); }
    bool B_04_LoadInputs() { return step(loadInputs()); }
    bool B_08_LoadLeaderboards() { return step(loadLeaderboards()); }

    /// These have nothing of their own to load: vehicles, championships and tracks come with the progression.
    bool B_05_LoadVehicles() { return step(waitForVehicles()); }
    bool B_06_LoadChampionship() { return step(loadNothing("Championship Loaded")); }
    bool B_07_LoadTracks() { return step(loadNothing({})); }
    bool B_09_LoadCustomData() const { return true; }
    bool B_10_Patcher() const;

private:
    bool step(Routine work) { return loadInProgress.step(*this, std::move(work)); }
    void report(std::string_view line) const;
    Routine loadLanguage();
    Routine loadProgression();
    Routine loadVolumes();
    Routine loadInputs();
    Routine loadLeaderboards();
    Routine waitForVehicles();
    Routine loadNothing(std::string_view line);

    StepCounter loadInProgress;
};

}  // namespace QX::Generics
