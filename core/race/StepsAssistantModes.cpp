/*
 * Carries out the steps that a race scene's sequences call by name: spawn, module init, hold,
 * countdown, release and results. Steps that take time wrap a routine from the unnamed namespace
 * in step(), while the others act at once and answer true or pass on another component's answer.
 * The routines share the roster in GameModeGlobal and the racers in VehiclesRef, so spawning has
 * to come before any step that walks the racers. Pausing is forbidden after module init, allowed
 * at the release and forbidden again at the results.
 */
#include "core/race/StepsAssistantModes.h"

#include "core/idioms/Unpaused.h"
#include "core/modes/GameModeChampionship.h"
#include "core/modes/GameModeGlobal.h"
#include "core/pause/PauseManager.h"
#include "core/race/CanvasInGameTag.h"
#include "core/race/VehiclesRef.h"
#include "core/records/DataRef.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "menus/hints/TutoManager.h"
#include "menus/pages/Pages.h"
#include "race/countdown/Countdown.h"
#include "race/flags/VehicleFlagManager.h"
#include "race/flags/VehiclesVisibleByTheCamList.h"
#include "race/grid/StartLine.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/path/AltPath.h"
#include "race/path/PathRef.h"
#include "race/path/TrackTriggers.h"
#include "race/pilot/VehicleAI.h"
#include "race/views/InitUIDependingGameMode.h"
#include "race/views/MinimapManager.h"
#include "race/views/TVSystem.h"
#include "vehicles/effects/VehicleInitAudio.h"

namespace QX::Generics {

REGISTER(StepsAssistantModes) {
    METHODS(bStep0_TT_InstantiateVehicle, BInitModeSpectator, bStep1_TT_InitialiseGameModules, bInitTrackFolder,
            bStep2_TT_AllowVehiclesToMoveAllAI, BStep5CameraPreRace);
    METHODS(bStep3_TT_Countdown, bStep4_TT_EnablePlayerToMove, BAllVehicleWithAI, BPlayerTwoAI,
            BStep6EnableLapAndPositionSystem);
    METHODS(BStep7RaceComplete, BStep7RaceCompleteTimeTrial, BStep7RaceCompleteArcade, BStep7RaceCompleteChampionship);
    METHODS(BModeFiveDisableStartLine, BFlagAllowed, bInitTVSystem, BDisableInGameCanvas, ShowCursor, BInitTuto);
}

namespace {

constexpr int kTimeTrialResultPage = 9;
constexpr int kArcadeResultPage = 14;
constexpr int kChampionshipResultPage = 15;

// Filled by the spawn step in roster order, so index 1 is the second racer. VehiclesRef must exist
// by then.
const std::vector<Ref<VehicleInfo>>& racers() {
    return VehiclesRef::instance->listVehicles;
}

void allowPause(bool allowed) {
    // A scene without a PauseManager is accepted, and the call then does nothing.
    if (PauseManager::instance) PauseManager::instance->isPauseModeEnable = allowed;
}

void setAutopilot(VehicleInfo& racer, bool enabled) {
    // A racer without a VehicleAI is left as it is.
    if (const auto pilot = racer.object().get<VehicleAI>()) pilot->setEnabled(enabled);
}

// How many racers to spawn when the menus left no roster. Modes not listed give 0, which spawns
// nobody.
int racerCountOfMode() {
    switch (menuSelection().currentGameMode) {
        case GameMode::kArcade:
            return arcadeRecord().howManyVehicleByRace;
        case GameMode::kChampionship:
            return GameModeChampionship::instance->currentRace().howManyVehicleByRace;
        case GameMode::kChosenVehicleCount:
            // A negative count would turn into a huge size when spawnRacersOfMode builds its
            // vector, so it becomes 0.
            return std::max(menuSelection().howManyVehicleInSelectedGameMode, 0);
        case GameMode::kTimeTrial:
        case GameMode::kSingleVehicle:
            return 1;
        default:
            return 0;
    }
}

/// Spawns the roster that the menus chose, or else makes `fallback` the roster.
Routine spawnRoster(std::vector<int> fallback) {
    // This is a reference to the shared list, so the fallback and the cut to one racer are also
    // seen by later readers of vehicleIDList.
    std::vector<int>& roster = GameModeGlobal::instance->vehicleIDList;
    if (roster.empty()) roster = fallback;
    // An earlier race leaves its roster behind.
    if (menuSelection().currentGameMode == GameMode::kSingleVehicle) roster.resize(1);
    co_await until([&] { return VehiclesRef::instance->bInstantiateVehicle(roster); });
}

Routine spawnRacersOfMode() {
    const bool isChosen = !GameModeGlobal::instance->vehicleIDList.empty();
    // The fallback gives vehicle id 0 to each racer: an arcade race for 4 yields {0, 0, 0, 0}.
    // With a chosen roster it stays empty and the mode's record is not read.
    co_await spawnRoster(std::vector<int>(isChosen ? 0 : racerCountOfMode(), 0));
}

Routine spawnListedRacers(std::string list) {
    std::vector<int> ids;
    // A piece that is not a number counts as vehicle 0 and keeps its place, so "3_x_7" gives {3,
    // 0, 7}.
    for (const std::string& piece : split(list, '_')) ids.push_back(parseInt(piece).value_or(0));
    co_await spawnRoster(ids);
}

Routine initModulesAndForbidPause() {
    co_await StepsAssistantModes::initRaceModules();
    // Pausing stays off from here until releaseRacers allows it.
    allowPause(false);
}

template <class T>
void moveAll(const SceneObject& from, SceneObject& group) {
    for (const Ref<T>& found : from.getAllInChildren<T>()) found->object().setParent(group);
}

Routine gatherAlternativeRoutes() {
    const Path& track = *PathRef::instance->Track;
    SceneObject& group = *PathRef::instance->Grp_AltPathTigger;
    moveAll<TriggerAltPath>(track.object(), group);
    moveAll<AltPath>(track.object(), group);
    // The line above may have moved these routes out of the track's children, so their triggers
    // are sought from AltPathList instead.
    for (const Ref<AltPath>& route : track.AltPathList) moveAll<AltPathPlayerTrigger>(route->object(), group);
    co_await nextFrame();
}

// The racers may move, but neither player input nor autopilot steers them until a release step
// follows.
Routine holdRacersOnCourse() {
    for (const Ref<VehicleInfo>& racer : racers()) {
        StepsAssistantModes::letMove(*racer);
        racer->b_IsPlayerInputAvailable = false;
        setAutopilot(*racer, false);
    }
    co_await nextFrame();
}

Routine releaseRacers() {
    for (const Ref<VehicleInfo>& racer : racers()) {
        // Humans get the controls and all others the autopilot, which holdRacersOnCourse had
        // turned off for everyone.
        setAutopilot(*racer, !racer->isHuman());
        racer->b_IsPlayerInputAvailable = true;
        // This also resets the pilot of a human racer, whose autopilot stays off.
        if (const auto pilot = racer->object().get<VehicleAI>()) pilot->aiSmoothStart = 0;
    }
    co_await nextFrame();
    allowPause(true);
}

// Unlike releaseRacers, this puts humans on autopilot too, leaves pausing as it was, and turns on
// position updates itself instead of leaving them to BStep6EnableLapAndPositionSystem.
Routine releaseAllToAutopilot() {
    for (const Ref<VehicleInfo>& racer : racers()) {
        setAutopilot(*racer, true);
        racer->b_IsPlayerInputAvailable = true;
    }
    co_await nextFrame();
    LapCounterAndPosition::instance->bAllowPositionToBeUpdated = true;
}

// Pausing is turned off first, so that the player cannot pause over the result page.
void showResults(int page) {
    allowPause(false);
    openPage(page);
}

Routine showResultsAfter(float duration, int page) {
    // Zero or a negative duration skips this wait but not the loop below, which goes on until one
    // frame finds no pause, no page switch and no music fade.
    if (duration > 0) co_await seconds(duration);
    // The player may have paused in the meantime.
    while (isGamePaused() || isSwitchingPage() || isMusicFading()) co_await nextFrame();
    showResults(page);
}

}  // namespace

// The roster from the menus wins; the count of the mode matters only when that roster is empty.
bool StepsAssistantModes::bStep0_TT_InstantiateVehicle() {
    return step(spawnRacersOfMode());
}

bool StepsAssistantModes::BInitModeSpectator(std::string sData) {
    return step(spawnListedRacers(std::move(sData)));
}

bool StepsAssistantModes::bStep1_TT_InitialiseGameModules() {
    return step(initModulesAndForbidPause());
}

// Each module is waited for before the next one is asked, so one that never answers true holds up
// all those after it. Pausing is not touched here; the step that calls this does that.
Routine StepsAssistantModes::initRaceModules() {
    co_await until([] { return VehiclesVisibleByTheCamList::instance->bInitVehiclesVisibleByCamera(); });
    co_await until([] { return LapCounterAndPosition::instance->bInitLapCounter(); });
    co_await until([] { return MinimapManager::instance->bInitMiniMap(); });
    co_await until([] { return VehicleFlagManager::instance->bInitVehicleFlag(); });
    co_await until([] { return InitUIDependingGameMode::instance->bInitSpliScreenUI(); });
}

void StepsAssistantModes::letMove(VehicleInfo& racer) {
    racer.b_IsVehicleAvailableToMove = true;
    if (const Ref<VehicleInitAudio> audio = racer.object().get<VehicleInitAudio>()) audio->bInitAudioSource();
}

bool StepsAssistantModes::bInitTrackFolder() {
    return step(gatherAlternativeRoutes());
}

bool StepsAssistantModes::bStep2_TT_AllowVehiclesToMoveAllAI() {
    return step(holdRacersOnCourse());
}

// The countdown keeps its own progress, so its answer is passed on without step().
bool StepsAssistantModes::bStep3_TT_Countdown(int CountdownID) {
    return Countdown::instance->BCountdown(CountdownID);
}

bool StepsAssistantModes::bStep4_TT_EnablePlayerToMove() {
    return step(releaseRacers());
}

bool StepsAssistantModes::BAllVehicleWithAI() {
    return step(releaseAllToAutopilot());
}

bool StepsAssistantModes::BPlayerTwoAI() {
    // A race with a single racer has no index 1; the step then does nothing and still succeeds, so
    // the sequence goes on.
    if (hasIndex(racers(), 1)) setAutopilot(*racers()[1], true);
    return true;
}

bool StepsAssistantModes::BStep6EnableLapAndPositionSystem() {
    LapCounterAndPosition::instance->bAllowPositionToBeUpdated = true;
    return true;
}

// Opens the page at once. The timed variants below also wait out a pause, a page switch or a music
// fade.
bool StepsAssistantModes::BStep7RaceComplete() {
    showResults(kTimeTrialResultPage);
    return true;
}

bool StepsAssistantModes::BStep7RaceCompleteTimeTrial(float duration) {
    return step(showResultsAfter(duration, kTimeTrialResultPage));
}

bool StepsAssistantModes::BStep7RaceCompleteArcade(float duration) {
    return step(showResultsAfter(duration, kArcadeResultPage));
}

bool StepsAssistantModes::BStep7RaceCompleteChampionship(float duration) {
    return step(showResultsAfter(duration, kChampionshipResultPage));
}

bool StepsAssistantModes::BModeFiveDisableStartLine() {
    show(StartLine::instance->Grp_StartLineColliders, false);
    return true;
}

bool StepsAssistantModes::BFlagAllowed() {
    VehicleFlagManager::instance->bFlagAllowed = true;
    // The fade runs on by itself; the step does not wait for its end.
    startRoutine(VehicleFlagManager::instance->FlagColorFadeRoutine());
    return true;
}

bool StepsAssistantModes::bInitTVSystem(int targetID) {
    if (TVSystem::instance) TVSystem::instance->bInitTVSystem(targetID);
    return b_InitDone;
}

bool StepsAssistantModes::BDisableInGameCanvas() {
    CanvasInGameTag::instance->object().setActive(false);
    return true;
}

bool StepsAssistantModes::ShowCursor() {
    input().setCursorVisible(true);
    return true;
}

// Returns the first match if several share the ID, and null if none has it.
Ref<TutoManager> StepsAssistantModes::FindObjTutoManager(int ID) {
    for (const Ref<TutoManager>& tutorial : findComponents<TutoManager>(Search::All)) {
        if (tutorial->ID == ID) return tutorial;
    }
    return nullptr;
}

}  // namespace QX::Generics
