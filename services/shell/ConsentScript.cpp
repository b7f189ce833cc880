/*
 * Asks for consent with a dialog and then loads the next scene, which becomes the player's way out
 * whatever the answer. On first run it either queues No to skip a question already answered, or
 * opens the dialog and sets a default quality level. Yes and No both swap the dialog for the
 * loading screen, but only Yes stores the acceptance that hasAccepted reads.
 */
#include "services/shell/ConsentScript.h"

#include "career/prefs/DeviceQuality.h"
#include "career/sound/SoundsManager.h"
#include "engine/platform/Device.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/KeyValueStore.h"
#include "services/ads/AdsManagerWrapper.h"

REGISTER(ConsentScript) {
    FIELDS(PrivacyPolicyLink, TermConditionsLink, NextSceneIndex, loadingScreen);
    METHODS(Yes, No, openPrivacyPolicy, openTermPolicy);
}

namespace {

// Holds 1 after the player has accepted, so a nonzero value means the question is settled.
constexpr std::string_view kAcceptedKey = "IsFirsttime";
constexpr float kSkipDelay = 1;

}  // namespace

bool ConsentScript::hasAccepted() {
    return prefs().getInt(kAcceptedKey) != 0;
}

void ConsentScript::checkData() const {
    if (object().childCount() == 0) throw DataError("the consent dialog must be the first child");
    scenes().nameAt(NextSceneIndex);
}

void ConsentScript::onFirstRun() {
    // No stores nothing, so it can serve as the skip without undoing the earlier acceptance.
    if (hasAccepted()) return callAfter(kSkipDelay, "No");
    showDialog(true);
    SetQualitySettingByDefault();
}

void ConsentScript::SetQualitySettingByDefault() {
    quality().setLevel(qualityForThisDevice());
}

void ConsentScript::Yes() {
    playUiSound(SoundClip::menuGeneric);
    if (SoundsManager::Instance) SoundsManager::Instance->PlayMainMenuMusic();
    prefs().setInt(kAcceptedKey, 1);
    // The flag is stored first, so hasAccepted is already true when the ads wrapper updates.
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->updateConsent();
    showDialog(false);
    scenes().load(NextSceneIndex);
}

void ConsentScript::No() {
    showDialog(false);
    scenes().load(NextSceneIndex);
}

void ConsentScript::openPrivacyPolicy() {
    playUiSound(SoundClip::menuGeneric);
    device().openUrl(PrivacyPolicyLink);
}

void ConsentScript::openTermPolicy() {
    playUiSound(SoundClip::menuGeneric);
    device().openUrl(TermConditionsLink);
}

void ConsentScript::showDialog(bool visible) {
    object().child(0).setActive(visible);
    show(loadingScreen, !visible);
}
