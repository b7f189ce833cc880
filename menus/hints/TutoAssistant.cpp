#include "menus/hints/TutoAssistant.h"

#include "core/race/VehiclesRef.h"
#include "core/text/CurrentText.h"
#include "core/text/LanguageManager.h"
#include "engine/input/Input.h"
#include "menus/effects/UITranslation.h"
#include "menus/hints/TutoManager.h"
#include "race/countdown/Countdown.h"
#include "race/powerups/PowerUpsSystem.h"
#include "vehicles/input/ControlNames.h"
#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

namespace {

constexpr int kPowerUpTag = 0;
constexpr int kBoosterTag = 1;
constexpr TextRef kPowerUpText{0, 183};
constexpr TextRef kBoosterText{0, 184};
/// After this many uses the player is taken to know.
constexpr int kUsesToLearn = 4;

void hideHint(const TutoTagID& tag) {
    tag.object().child(0).setActive(false);
}

void showHint(const TutoTagID& tag) {
    tag.object().child(0).setActive(true);
    tag.objList.at(0)->get<UITranslation>()->RectTranslation();
}

void wordHint(const TutoTagID& tag, TextRef text, int button) {
    const bool isOnScreen = input().lastDevice() == InputDevice::Touch;
    const std::string control = isOnScreen ? TextRef::named("club.thatButton").text() : controlName(0, button);
    tag.objList.at(1)->get<CurrentText>()->NewTextManageByScript({text, fmt::format("<b>{}</b>", control)});
}

/// Hides the hint and writes its text. False when the player has no need of it.
bool prepareHint(const TutoAssistant& owner, Ref<TutoTagID> tag, TextRef text, int button) {
    if (!tag) return false;
    hideHint(*tag);
    if (TutoManager::isComplete(0)) return false;
    wordHint(*tag, text, button);
    // The control's name goes in as a string, which a change of language would leave in the old language.
    if (const Ref<LanguageManager> languages = LanguageManager::instance) {
        languages->AllTextsUpdated.subscribe(owner, [tag, text, button] {
            if (tag) wordHint(*tag, text, button);
        });
    }
    return true;
}

}  // namespace

REGISTER(TutoAssistant) {
    FIELDS(QXInputKeyBooster, QXInputKeyPowerUps);
    METHODS(InitPowerUp, InitBooster);
}

void TutoAssistant::InitPowerUp() {
    objPowerUpTuto = FindObjTutoTag(kPowerUpTag);
    if (!prepareHint(*this, objPowerUpTuto, kPowerUpText, QXInputKeyPowerUps)) return;
    const auto powerUps =
        VehiclesRef::instance->listVehicles.at(0)->object().getInChildren<PowerUpsSystem>(Search::All);
    if (powerUps) powerUps->NewPowerUpSelected.subscribe(*this, &TutoAssistant::NewPowerUpSelected);
}

void TutoAssistant::InitBooster() {
    objBoosterTuto = FindObjTutoTag(kBoosterTag);
    if (!prepareHint(*this, objBoosterTuto, kBoosterText, QXInputKeyBooster)) return;
    InfoInputs::instance->button(0, QXInputKeyBooster)
        .OnGetKeyDownReceived.subscribe(*this, &TutoAssistant::BoosterKeyDown);
    Countdown::EventParams& countdown = Countdown::instance->multiListStepEvents.at(0);
    countdown.ActionAfterCountdown.subscribe(*this, &TutoAssistant::BoosterActionAfterCountdown);
}

void TutoAssistant::NewPowerUpSelected(int selectedPowerUp) {
    if (selectedPowerUp == PowerUpId::kNone) return hideHint(*objPowerUpTuto);
    if (++PowerUpCounter <= kUsesToLearn) showHint(*objPowerUpTuto);
}

void TutoAssistant::BoosterActionAfterCountdown(int /*whichCountdown*/) {
    // Presses during the countdown must not use up the count and leave the hint on for good.
    BoosterCounter = 0;
    showHint(*objBoosterTuto);
}

void TutoAssistant::BoosterKeyDown() {
    if (++BoosterCounter == kUsesToLearn) hideHint(*objBoosterTuto);
}

Ref<TutoTagID> TutoAssistant::FindObjTutoTag(int ID) {
    for (const Ref<TutoTagID>& tag : findComponents<TutoTagID>(Search::All)) {
        if (tag->ID == ID) return tag;
    }
    return nullptr;
}

}  // namespace QX::Generics
