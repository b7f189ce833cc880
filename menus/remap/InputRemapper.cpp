/*
 * Waits for the player to press a key or push a gamepad control, and binds it to the input being
 * edited. Both capture routines follow one path: beginCapture, a wait checked once a frame, a
 * refusalOf test, then a message or a new binding, and endCapture. The player and the input are
 * taken from currentSelectedPlayer and currentInputSelected, which must be set beforehand. New
 * bindings go straight into InfoInputs, and ExitRemapperSaveInput saves them when the page is
 * left.
 */
#include "menus/remap/InputRemapper.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Singleton.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "menus/buttons/QX_EventSystem.h"
#include "menus/remap/InputRemapperUI.h"

namespace QX::Generics {

namespace {

constexpr float kSettleSeconds = 0.2F;

/// A mouse button or a finger: without this, a player who has no keys could never leave a capture.
bool wentDownOnScreen() {
    for (int button = 0; button < kMouseButtons; ++button) {
        // This relies on the mouse keys following one another in Key: button 2 is Mouse0 + 2.
        if (input().wentDown(static_cast<Key>(static_cast<int>(Key::Mouse0) + button))) return true;
    }
    // Only a touch that starts in this frame counts, so a finger already resting on the screen
    // does not cancel.
    return std::ranges::any_of(input().touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

std::string fullyPushedControlOf(int pad) {
    for (int number = 1; number <= kPadAxes; ++number) {
        const auto axis = static_cast<PadAxis>(number);
        // An axis counts only at exactly 1 or -1, so a stick at 0.98 or one that drifts a little
        // is not captured. Axes are tried before buttons, so a control that reports as both is
        // bound as an axis.
        if (std::abs(input().padAxis(pad, axis)) == 1) return padAxisName(pad, axis);
    }
    for (int number = 0; number < kPadButtons; ++number) {
        const Key button = padKey(pad, static_cast<PadButton>(number));
        if (input().isHeld(button)) return keyName(button);
    }
    return {};
}

template <class Value>
std::vector<Value> boundByAnyone(Value InfoInputs::Binding::*part) {
    // The member pointer picks the field, so one function collects both keys and axis names. The
    // input being edited is included, so its present binding counts as used too.
    std::vector<Value> bound;
    for (const auto& player : InfoInputs::instance->ListOfInputsForEachPlayer) {
        for (const InfoInputs::Binding& button : player.listOfButtons) bound.push_back(button.*part);
    }
    return bound;
}

}  // namespace

REGISTER(InputRemapper) {
    FIELDS(currentSelectedPlayer, maxNumberOfGamepad, backButtonID);
    METHODS(ExitRemapperSaveInput, EventSytemAllowAllPlayersUsingAxisNavigation,
            EventSytemAllowOnlyPlayerOneUsingAxisNavigation);
}

void InputRemapper::onCreate() {
    keepFirst(instance, *this);
}

InfoInputs::ListOfInputs& InputRemapper::editedPlayer() const {
    // A player number outside the list throws here.
    return InfoInputs::instance->ListOfInputsForEachPlayer.at(currentSelectedPlayer);
}

Routine InputRemapper::remapKeyboardInput() {
    beginCapture();
    while (!input().anyKeyDown()) co_await nextFrame();
    // No frame passes between the end of the loop and this line, so the press that ended the wait
    // can still be read.
    const Key key = returnKeyboardKeyCode();
    if (const auto refusal = refusalOf(key)) {
        refuse(*refusal);
    } else {
        co_await UpdateKeyboardKeyCode(currentSelectedPlayer, currentInputSelected, key);
    }
    co_await endCapture();
}

Routine InputRemapper::remapGamepadInput(bool b_AllowsToHaveTheSameInputHasInput, int AllowsSameInputHasInput) {
    beginCapture();
    const auto isCancelled = [this] {
        // The back button of whichever player cancels, not just that of the player being edited.
        return hasMovedAway() || InfoInputs::instance->checkSpecificInputAllPlayers(backButtonID);
    };
    // Asked once a frame: asking for the back button raises its held or not-held event.
    bool cancelled = false;
    std::string control;
    // Cancelling is tested before the control is read, so a press of the back button leaves the
    // capture instead of being bound.
    while (!(cancelled = isCancelled()) && (control = returnGamepadAxis(currentSelectedPlayer)).empty()) {
        co_await nextFrame();
    }
    if (cancelled) {
        refuse(Refusal::Cancelled);
    } else if (const auto refusal = refusalOf(control, b_AllowsToHaveTheSameInputHasInput, AllowsSameInputHasInput)) {
        refuse(*refusal);
    } else {
        co_await UpdateGamepadAxis(currentSelectedPlayer, currentInputSelected, control);
    }
    co_await endCapture();
}

void InputRemapper::beginCapture() {
    input().resetAxes();
    // The flag stays up through the whole capture, including the settling time in endCapture.
    b_WaitForInputs = true;
}

Routine InputRemapper::endCapture() {
    InputRemapperUI::instance->UpdateInputUIText();
    // From here on a change of selection no longer counts as moving away, although b_WaitForInputs
    // still holds.
    IsRemapInProcess = false;
    input().resetAxes();
    // Navigation events are turned on only after this pause of 0.2 seconds, so that the control
    // just captured does not also move the selection.
    co_await seconds(kSettleSeconds);
    eventSystem().sendNavigationEvents = true;
    b_WaitForInputs = false;
    input().resetAxes();
}

bool InputRemapper::hasMovedAway() const {
    // A changed selection matters only while IsRemapInProcess is set, but a click or touch cancels
    // either way.
    return (IsRemapInProcess && eventSystem().selected() != currentSelectedButton) || wentDownOnScreen();
}

std::optional<InputRemapper::Refusal> InputRemapper::refusalOf(Key key) {
    // Cancelling comes first, so a mouse click ends the capture instead of being bound as a key.
    // Key::None covers a press for which no key was found.
    if (hasMovedAway() || key == Key::None) return Refusal::Cancelled;
    if (isPadKey(key)) return Refusal::NeedsKey;
    if (returnIfNewKeyboardKeyCodeIsAlreadyUsed(key)) return Refusal::AlreadyUsed;
    return {};
}

std::optional<InputRemapper::Refusal> InputRemapper::refusalOf(const std::string& control, bool allowsSharing,
                                                               int partner) const {
    logInfo("InputName: {} ->  {}", control, currentSelectedPlayer);
    // Players count from 0 and gamepads from 1, so player 0 must use a control whose name starts
    // with Joystick1.
    if (!control.starts_with(fmt::format("Joystick{}", currentSelectedPlayer + 1))) return Refusal::OtherGamepad;
    if (currentSelectedMustBeAButton && control.find("Button") == std::string::npos) return Refusal::NeedsButton;
    // Sharing is allowed with one partner input of the same player. If the partner is input 3, a
    // control bound to input 3 is accepted, but one bound only to input 5 is refused as already
    // used.
    const bool isShared = returnParedInputs(control, currentSelectedPlayer, allowsSharing, partner);
    if (returnIfNewGamepadAxisIsAlreadyUsed(control) && !isShared) return Refusal::AlreadyUsed;
    return {};
}

void InputRemapper::refuse(Refusal refusal) const {
    // The number of the refusal selects the message, so the order of the Refusal values must match
    // the texts of the interface.
    InputRemapperUI::instance->InfoText(static_cast<int>(refusal), currentSelectedPlayer + 1);
}

Key InputRemapper::returnKeyboardKeyCode() const {
    return input().firstKeyDown();
}

std::string InputRemapper::returnGamepadAxis(int /*whichPlayer*/) const {
    // Gamepads of other players are read too, which lets refusalOf answer that the wrong gamepad
    // was used. If several are pushed in one frame, the lowest number wins.
    for (int pad = 1; pad <= std::min(input().padCount(), maxNumberOfGamepad); ++pad) {
        if (std::string control = fullyPushedControlOf(pad); !control.empty()) return control;
    }
    return {};
}

bool InputRemapper::returnIfNewKeyboardKeyCodeIsAlreadyUsed(Key key) {
    return contains(listKeyCodeAlreadyUse(), key);
}

const std::vector<Key>& InputRemapper::listKeyCodeAlreadyUse() {
    // The list is rebuilt on each call, so it includes bindings made a moment ago. The returned
    // reference shows the member, whose contents the next call replaces.
    return ListOfKeycodeAlreadyUse = boundByAnyone(&InfoInputs::Binding::_Keycode);
}

bool InputRemapper::returnIfNewGamepadAxisIsAlreadyUsed(const std::string& name) const {
    return contains(listAxisAlreadyUse(), name);
}

std::vector<std::string> InputRemapper::listAxisAlreadyUse() const {
    return boundByAnyone(&InfoInputs::Binding::_AxisName);
}

bool InputRemapper::returnParedInputs(const std::string& selectedInputName, int player, bool allowsSharing,
                                      int AllowsSameInputHasInput) const {
    return allowsSharing && InfoInputs::instance->returnAxisName(player, AllowsSameInputHasInput) == selectedInputName;
}

Routine InputRemapper::UpdateKeyboardKeyCode(int Player, int InputNumber, Key NewKeycode) {
    InfoInputs::instance->button(Player, InputNumber)._Keycode = NewKeycode;
    co_return;
}

Routine InputRemapper::UpdateGamepadAxis(int Player, int InputNumber, std::string NewAxis) {
    InfoInputs::Binding& binding = InfoInputs::instance->button(Player, InputNumber);
    // The direction is read while the control is still pushed: 1 is stored for a positive value
    // and -1 otherwise. The name must be moved only afterwards, because this line still needs it.
    binding._AxisPositiveOrNegative = ReturnTheInputValue(NewAxis) > 0 ? 1 : -1;
    binding._AxisName = std::move(NewAxis);
    co_return;
}

float InputRemapper::ReturnTheInputValue(const std::string& inputName) const {
    return input().axis(inputName);
}

// One try only: on a full disk, trying until it works would never return.
void InputRemapper::ExitRemapperSaveInput() {
    // A failed save is only logged, and the custom part ends regardless, so the player is not held
    // on the page.
    if (!InfoInputs::instance->Bool_SaveAllInputs()) logInfo("Wait");
    endPageCustomPart();
}

void InputRemapper::EventSytemAllowAllPlayersUsingAxisNavigation() {
    // This changes who may navigate, and its counterpart below limits navigation to player one
    // again. Both are custom events and so end the custom part themselves.
    QX_EventSystem::instance->navigateByAllPlayers();
    endPageCustomPart();
}

void InputRemapper::EventSytemAllowOnlyPlayerOneUsingAxisNavigation() {
    QX_EventSystem::instance->navigateByPlayerOne();
    endPageCustomPart();
}

}  // namespace QX::Generics
