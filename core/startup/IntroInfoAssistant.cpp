/*
 * Supplies the steps that a load list polls by name. Steps 01 to 08 hand a routine to one shared
 * StepCounter, so the list polls a bool while the work runs over several frames; the last two
 * answer true at once. The routines call the managers through their instances, which must exist by
 * then.
 */
#include "core/startup/IntroInfoAssistant.h"

#include "core/audio/SoundManager.h"
#include "core/modes/GameModeTimeTrial.h"
#include "core/save/LoadSavePlayerProgession.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageManager.h"
#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

REGISTER(IntroInfoAssistant) {
    FIELDS(bDisplayDebugLog);
    METHODS(B_01_LoadLanguage, B_02_LoadPlayerProgression, B_03_LoadSoundParams, B_04_LoadInputs, B_05_LoadVehicles,
            B_06_LoadChampionship, B_07_LoadTracks, B_08_LoadLeaderboards, B_09_LoadCustomData, B_10_Patcher);
}

void IntroInfoAssistant::report(std::string_view line) const {
    // The empty line is how B_07_LoadTracks stays silent, since it passes an empty view to
    // loadNothing.
    if (bDisplayDebugLog && !line.empty()) logInfo("{}", line);
}

Routine IntroInfoAssistant::loadLanguage() {
    report("Load Language");
    co_await until([] { return LanguageManager::instance->Bool_InitLanguage(); });
}

Routine IntroInfoAssistant::loadProgression() {
    report("Load Player Progression");
    co_await until([] { return LoadSavePlayerProgession::instance->B_LoadPlayerProgression(); });
}

Routine IntroInfoAssistant::loadVolumes() {
    co_await until([] { return SoundManager::instance->B_LoadGroupVolumes(); });
}

Routine IntroInfoAssistant::loadInputs() {
    // Called once and not polled, so this step ends whatever the call answers.
    InfoInputs::instance->Bool_LoadAllInputs();
    co_return;
}

Routine IntroInfoAssistant::loadLeaderboards() {
    report("Leaderboards Loaded");
    const SaveReading saved(LoadSavePlayerProgession::instance->leaderboardSaveName());
    // The answer of InitLeaderboards goes back to the same reading that supplied the text.
    saved.finish(GameModeTimeTrial::instance->InitLeaderboards(saved.text()));
    co_return;
}

Routine IntroInfoAssistant::waitForVehicles() {
    co_await seconds(1);
    report("Vehicles Loaded");
}

Routine IntroInfoAssistant::loadNothing(std::string_view line) {
    report(line);
    co_return;
}

bool IntroInfoAssistant::B_10_Patcher() const {
    report("Check for patch");
    return true;
}

}  // namespace QX::Generics
