/*
 * Lets the escape and pause keys halt and resume the game, and holds the actions for pages, time,
 * cursor and music that go with it. A press runs through OnPauseAction and IsPauseAllowed to
 * togglePause, which flips the pause flag and calls the manager. MusicMenuPause stores the clip
 * and position that MusicMenuUnPause needs, so the two belong together.
 */
#include "menus/pause/DisplayPauseMenu.h"

#include "core/audio/MusicManager.h"
#include "core/idioms/Gate.h"
#include "core/idioms/Sounds.h"
#include "core/idioms/Unpaused.h"
#include "core/pause/PauseManager.h"
#include "engine/input/Input.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

namespace {

constexpr int kMenuPause = 0;

}  // namespace

REGISTER(DisplayPauseMenu) {
    FIELDS(escapeButtonID, pauseButtonID, b_EnablePauseModule);
    METHODS(EnableMenuPage, DisableMenuPage, OnPauseTimeScale, OnUnPauseTimeScale, OnPauseAction2, OnUnPauseAction,
            CusrorVisibility, MusicMenuPause, MusicMenuUnPause, OnPauseAction, IsPauseAllowed);
}

REGISTER(PagePauseAssistant) {
    METHODS(DisablePausePage);
}

void togglePause() {
    // Returning before the flag is flipped keeps the pause state in step with the page on screen.
    if (!canSwitchPage()) return;
    PauseManager& pause = *PauseManager::instance;
    pause.Bool_IsGamePaused = !pause.Bool_IsGamePaused;
    // The flag already has its new value here: a running game has just gone from false to true and
    // is paused.
    pause.Bool_IsGamePaused ? pause.PauseGame(kMenuPause) : pause.UnpauseGame(kMenuPause);
}

void DisplayPauseMenu::onFirstRun() {
    // The setting is read once for the keys: enabling the module after the first run subscribes
    // nothing.
    if (!b_EnablePauseModule) return;
    for (const int button : {escapeButtonID, pauseButtonID}) {
        InfoInputs::instance->subscribeToPresses(button, *this, [this](int) { OnPauseAction(); });
    }
}

void DisplayPauseMenu::OnPauseAction() {
    if (IsPauseAllowed()) togglePause();
}

bool DisplayPauseMenu::IsPauseAllowed() const {
    // Resuming does not ask isPauseModeEnable, so a paused game can be resumed even if pausing has
    // been disabled in the meantime.
    if (isGamePaused()) return pageMachine().B_MenuPageInGameplayScene();
    return PauseManager::instance->isPauseModeEnable && pageMachine().B_GamePageInGameplayScene();
}

// Back from another window, the pilots' hands are not on the keys yet: the race waits as if they had pressed pause,
// where the scene lets the keys pause.
void DisplayPauseMenu::onApplicationPause(bool paused) {
    // A false argument means that the application is coming back. A game that is already paused
    // must be left out, because OnPauseAction toggles and would resume it.
    if (!paused && b_EnablePauseModule && !isGamePaused()) OnPauseAction();
}

void DisplayPauseMenu::EnableMenuPage() {
    logInfo("Pause Page Displayed");
    openPage(pageMachine().menuPageInGameplayScene);
}

void DisplayPauseMenu::DisableMenuPage() {
    // Opening the game page is what takes the pause page away.
    openPage(pageMachine().gamePageInGameplayScene);
}

void DisplayPauseMenu::OnPauseTimeScale() {
    setTimeScale(0);
    OnPauseAction2();
}

void DisplayPauseMenu::OnUnPauseTimeScale() {
    setTimeScale(1);
    OnUnPauseAction();
}

void DisplayPauseMenu::OnPauseAction2() {
    logInfo("--> Pause <--");
}

void DisplayPauseMenu::OnUnPauseAction() {
    logInfo("--> UnPause <--");
}

void DisplayPauseMenu::CusrorVisibility(bool state) {
    logInfo("Cursor {}", state ? "True" : "False");
    input().setCursorVisible(state);
}

void DisplayPauseMenu::MusicMenuPause(int musicID) {
    const MusicManager& music = *MusicManager::instance;
    rememberMusicAudioClip = music.currentAudioClip;
    // Clip and position must be read before playMusic changes the music. Without a current source
    // the position is 0.
    clipPosition = music.currentSource() ? music.currentSource()->time() : 0;
    playMusic(musicID);
}

void DisplayPauseMenu::MusicMenuUnPause() {
    if (!rememberMusicAudioClip) return playMusic(kNoMusic);
    // The stored position is handed back with the clip, so music left at 42.5 seconds is asked to
    // go on from 42.5.
    MusicManager::instance->MCrossFade(1, rememberMusicAudioClip, 0, clipPosition);
}

void PagePauseAssistant::DisablePausePage() {
    endPageCustomPart();
}

}  // namespace QX::Generics
