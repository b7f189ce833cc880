/*
 * Reacts to the pointer, to selection and to clicks on a button with sound, scale and events. The
 * pointer does not grow the button itself: entering selects it through the event system, and the
 * selection callback then does the rest, so a gamepad gets the same result. Clicks are heard apart
 * from `ButtonCustom`, whose conditions are asked only to choose between the two click sounds.
 */
#include "menus/buttons/ButtonNavigation.h"

#include "core/audio/AudioLists.h"
#include "core/idioms/Gate.h"
#include "core/idioms/Sounds.h"
#include "core/records/GlobalDatas.h"
#include "core/steps/SceneInitManager.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "menus/buttons/ButtonCustom.h"
#include "menus/effects/RectTransVariousMethods.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

namespace {

bool isPointerHeeded() {
    // A hidden cursor may still lie over a button, and must not take the selection from a gamepad.
    return GlobalDatas::returnButtonNavigationAllowed() && input().isCursorVisible();
}

bool isSceneReady() {
    return SceneInitManager::instance && SceneInitManager::instance->b_IsInitDone;
}

}  // namespace

REGISTER(ButtonNavigation) {
    FIELDS(b_AutoSelect, b_ClicSoundSelect, clicSoundID, b_OnClicSound, onClicSoundIDAllowed, onClicSoundIDWrong,
           volumeClic, b_ScaleSelect, scale, scaleSpeed, canvasGroup);
    FIELDS(eventInit, eventEnter, eventExit, eventPointerDown, eventPointerUp);
    METHODS(OnClickQX, SetSelected, ChangeScaleRoutine);
}

void ButtonNavigation::checkData() const {
    // Without a sound list there is nothing to check the numbers against, so they pass.
    if (!SfxList::instance) return;
    for (const int sound : {clicSoundID, onClicSoundIDAllowed, onClicSoundIDWrong}) {
        if (!hasIndex(SfxList::instance->listAudioClip, sound))
            throw DataError(fmt::format("there is no sound {}", sound));
    }
}

// Not left to the first run: a page may select its button before that, and the button's own action, which subscribes
// there, may make the page inert before the click has sounded.
void ButtonNavigation::onCreate() {
    refScale = object().localScale();
    buttonCustom = object().get<ButtonCustom>();
    // The search starts at the parent, so a group on the button's own object is not found and has
    // to be set in data.
    if (!canvasGroup && object().parent()) canvasGroup = object().parent()->getInParents<CanvasGroup>();
    if (const auto button = object().get<Button>()) button->onClick.subscribe(*this, &ButtonNavigation::OnClickQX);
}

void ButtonNavigation::onFirstRun() {
    eventInit.raise();
}

// A button stays grown while its page is left, and should not come back so.
void ButtonNavigation::onDisable() {
    // Set directly, not by a routine, because the object is being switched off.
    if (b_ScaleSelect) object().setLocalScale(refScale);
}

void ButtonNavigation::OnPointerEnter(const Pointer&) {
    if (isPointerHeeded() && b_AutoSelect && isGateOpen()) SetSelected();
}

void ButtonNavigation::OnSelect() {
    if (!GlobalDatas::returnButtonNavigationAllowed()) return;
    // A selection made while the scene is still being set up, or while the gate is closed, is
    // silent. The button grows and `eventEnter` is raised all the same.
    if (b_ClicSoundSelect && isGateOpen() && isSceneReady()) playSfx(clicSoundID, volumeClic);
    scaleTo(scale);
    eventEnter.raise();
}

void ButtonNavigation::OnDeselect() {
    // During a page switch the button keeps its size, and `onDisable` puts it back later.
    if (!GlobalDatas::returnButtonNavigationAllowed() || isSwitchingPage()) return;
    scaleTo(refScale);
    eventExit.raise();
}

void ButtonNavigation::OnPointerDown(const Pointer&) {
    if (isPointerHeeded()) eventPointerDown.raise();
}

void ButtonNavigation::OnPointerUp(const Pointer&) {
    if (isPointerHeeded()) eventPointerUp.raise();
}

void ButtonNavigation::OnClickQX() {
    // A button on an inert page makes no click sound.
    if (!b_OnClicSound || (canvasGroup && !canvasGroup->interactable)) return;
    const auto sound = [this](bool isRight) {
        playSfx(isRight ? onClicSoundIDAllowed : onClicSoundIDWrong, volumeClic);
    };
    // With no conditions to ask, or on an inactive object, the allowed sound is played directly
    // instead of through a routine.
    if (!buttonCustom || !object().isActiveInHierarchy()) return sound(true);
    // This evaluates the condition list separately from the click handler of `ButtonCustom`, so
    // one click can evaluate it twice. Conditions should therefore only test, and change nothing.
    startRoutine(buttonCustom->CallAllTheMethodsOneByOne(sound));
}

void ButtonNavigation::SetSelected() {
    eventSystem().select(object());
}

void ButtonNavigation::scaleTo(Vec3 target) {
    if (!b_ScaleSelect) return;
    // A scaling that is still under way has to end first, or two routines would pull the object
    // towards different sizes. The target is a scale of its own, not a factor on `refScale`.
    stopRoutines();
    startRoutine(ChangeScaleRoutine(target));
}

Routine ButtonNavigation::ChangeScaleRoutine(Vec3 target) {
    return scaleTowards(object(), target, scaleSpeed);
}

}  // namespace QX::Generics
