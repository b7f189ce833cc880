/*
 * Drives the input page and starts captures on it. Choosing a player opens the tab that player's
 * record remembers; choosing a tab shows its rows, rewrites their bindings and relinks navigation.
 * A row's press comes in through RemapAnInput(), which notes the request in the InputRemapper; a
 * routine then shows the prompt and hands the capture to that component. The edited player and the
 * capture flags live there, so its instance must exist before the page is used.
 */
#include "menus/remap/InputRemapperUI.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Singleton.h"
#include "core/text/CurrentText.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/EventSystem.h"
#include "menus/remap/InputRemapper.h"
#include "menus/remap/btnRempInfo.h"

namespace QX::Generics {

namespace {

using Refusal = InputRemapper::Refusal;

constexpr int kFolder = 0;
constexpr TextRef kNothing{kFolder, 2};
constexpr TextRef kConnected{kFolder, 174};
constexpr TextRef kNoGamepad{kFolder, 177};
/// By feedback code.
constexpr std::array kFeedbackTexts{38, 39, 40, 41, 62, 64};
constexpr float kFeedbackSeconds = 2;

constexpr int kKeyboardTab = 6;
constexpr int kGamepadTab = 7;
constexpr int kAboveKeyboardTab = 8;
constexpr int kAboveGamepadTab = 9;

InputRemapper& remapper() {
    return *InputRemapper::instance;
}

}  // namespace

REGISTER(InputRemapperUI) {
    FIELDS(objContent, objTxtFeedback, connectedGamepad, objStrokesPlayer, objStrokesDeviceType, refPosList);
    METHODS(InitPage, SelectPlayer, SelectKeyboardGamepadMobileOther, ResetInput, ExitInputsMenu, IsRemapperEnabled,
            UpdateInputUIText, updateInputUINavigation);
}

void InputRemapperUI::checkData() const {
    // Testing the highest index in use, 9, covers the tabs at 6 and 7 and the control at 8 as
    // well.
    if (!objContent || !objTxtFeedback || !connectedGamepad || !hasIndex(refPosList, kAboveGamepadTab)) {
        throw DataError("an InputRemapperUI needs its content, its two lines and ten entries in refPosList");
    }
}

void InputRemapperUI::onCreate() {
    keepFirst(instance, *this);
}

void InputRemapperUI::onUpdate() {
    // Asked anew on each update while the page shows, so plugging in or pulling out a gamepad
    // changes the line without an event.
    if (objContent->isActiveInHierarchy()) displayConnectedGamepad(remapper().currentSelectedPlayer);
}

bool InputRemapperUI::InitPage() {
    // The feedback routine writes through this reference, so InitPage() must run before
    // InfoText().
    currentTextObjTxtFeedback = objTxtFeedback->get<CurrentText>();
    currentTextObjTxtFeedback->showText(kNothing);
    SelectPlayer(remapper().currentSelectedPlayer);
    return true;
}

void InputRemapperUI::SelectPlayer(int whichPlayer) {
    remapper().currentSelectedPlayer = whichPlayer;
    showOnly(objStrokesPlayer, whichPlayer);
    SelectKeyboardGamepadMobileOther(remapper().editedPlayer().currentSelectedInputMode);
}

void InputRemapperUI::SelectKeyboardGamepadMobileOther(int whichDeviceType) {
    // Kept twice: in the player's record, to reopen this tab later, and here for the page's own
    // checks.
    remapper().editedPlayer().currentSelectedInputMode = currentDeviceSelected = whichDeviceType;
    showOnly(objStrokesDeviceType, whichDeviceType);
    // Rows of the tab being opened may still be inactive from an earlier call, so the search has
    // to take in hidden ones.
    for (const Ref<btnRempInfo>& row : objContent->getAllInChildren<btnRempInfo>(Search::All)) {
        // Switches the direct child of objContent, not the control itself, so everything in that
        // entry shows or hides together.
        row->object().parent()->parent()->setActive(row->whichDevice == whichDeviceType);
    }
    // Both calls search objContent afresh, so they come after the rows have been switched.
    UpdateInputUIText();
    updateInputUINavigation();
}

void InputRemapperUI::ResetInput() {
    logInfo("Reset Inputs");
    InfoInputs::instance->ResetAllInputs();
    UpdateInputUIText();
}

void InputRemapperUI::ExitInputsMenu() {
    InfoInputs::instance->Bool_SaveAllInputs();
    endPageCustomPart();
}

void InputRemapperUI::RemapAnInput(btnRempInfo& row) {
    // The first test covers a start still waiting for its frame, the second the capture and the
    // short wait after it. Passing either would overwrite the request noted below while it is in
    // use.
    if (starting_.isRunning() || InputRemapper::isCapturing()) return;
    remapper().currentSelectedButton = row.object();
    remapper().currentInputSelected = row.whichInput;
    remapper().currentSelectedMustBeAButton = row.b_MustBeButton;
    // Modes numbered above the gamepad's have no capture, so their rows are answered like fixed
    // ones: Fixed is code 5, which picks text 64.
    if (!row.b_AllowRemap || currentDeviceSelected > InfoInputs::kGamepadMode) {
        InfoText(static_cast<int>(Refusal::Fixed), 0);
        return UpdateInputUIText();
    }
    starting_ = startRoutine(
        IRemapAnInput(row.whichInput, row.b_AllowsToHaveTheSameInputHasInput, row.AllowsSameInputHasInput));
}

Routine InputRemapperUI::IRemapAnInput(int whichInput, bool allowsSharing, int partner) {
    if (InputRemapper::isCapturing()) co_return;
    // Puts the rows back to their bindings first, so no older prompt stays beside the new one.
    UpdateInputUIText();
    const std::vector<Ref<btnRempInfo>> rows = objContent->getAllInChildren<btnRempInfo>();
    logInfo("arr: {}", rows.size());
    // A row of another type may carry the same whichInput, which is 0 by default, so the row must
    // also show a key or an axis.
    const auto isAsked = [&](const auto& row) { return row->whichInput == whichInput && row->showsBinding(); };
    if (const auto row = std::ranges::find_if(rows, isAsked); row != rows.end()) (*row)->showPrompt();
    // Navigation and the flag are both set before the wait: the selection must stay put while
    // controls are tried, and isCapturing() must already refuse another start during that frame.
    eventSystem().sendNavigationEvents = false;
    remapper().IsRemapInProcess = true;

    // The press that began this is not the one to capture.
    co_await nextFrame();
    const bool isGamepad = currentDeviceSelected == InfoInputs::kGamepadMode;
    // The capture is started on the remapper and not awaited, so this routine ends here. Sharing
    // with a partner applies to gamepad controls alone; the keyboard capture takes no such
    // arguments.
    remapper().startRoutine(isGamepad ? remapper().remapGamepadInput(allowsSharing, partner)
                                      : remapper().remapKeyboardInput());
}

void InputRemapperUI::InfoText(int value, int value02) {
    // Without the stop, an older message would blank a newer one: with messages at 0 and 1.5
    // seconds, the first timer would clear the second text after half a second.
    feedback_.stop();
    feedback_ = startRoutine(showFeedback(value, value02));
}

Routine InputRemapperUI::showFeedback(int code, int gamepad) {
    // Codes run from 0 to 5, and at() throws on others. Code 4 gives text 62 followed by the
    // gamepad's number as a second part.
    std::vector<TextEntry> parts{TextEntry(kFolder, kFeedbackTexts.at(code))};
    if (code == static_cast<int>(Refusal::OtherGamepad)) parts.emplace_back(std::to_string(gamepad));
    currentTextObjTxtFeedback->NewTextManageByScript(std::move(parts));
    co_await seconds(kFeedbackSeconds);
    currentTextObjTxtFeedback->showText(kNothing);
}

void InputRemapperUI::UpdateInputUIText() {
    // Marks the time in which sliders and toggles are set from the record and not by the player.
    b_UpdateText = true;
    for (const Ref<btnRempInfo>& row : objContent->getAllInChildren<btnRempInfo>()) row->showBinding();
    b_UpdateText = false;
}

void InputRemapperUI::updateInputUINavigation() {
    navigatIonList = objContent->getAllInChildren<Control>();
    // Links neighbours both ways: for rows A, B and C, A leads down to B and B to C, and back up.
    // The way up from A is set by linkDeviceTabs(); the way down from C is left as it was.
    for (int i = 1; i < countOf(navigatIonList); ++i) {
        navigatIonList[i - 1]->down = navigatIonList[i];
        navigatIonList[i]->up = navigatIonList[i - 1];
    }
    if (!navigatIonList.empty()) linkDeviceTabs(*navigatIonList.front());
}

void InputRemapperUI::linkDeviceTabs(Control& firstRow) {
    const auto controlAt = [this](int index) { return refPosList[index]->get<Control>(); };
    const Ref<Control> keyboard = controlAt(kKeyboardTab);
    const Ref<Control> gamepad = controlAt(kGamepadTab);
    // Going up returns to the tab that is open; modes other than the gamepad's use the keyboard
    // tab.
    firstRow.up = currentDeviceSelected == InfoInputs::kGamepadMode ? gamepad : keyboard;
    keyboard->up = controlAt(kAboveKeyboardTab);
    gamepad->up = controlAt(kAboveGamepadTab);
    keyboard->down = gamepad->down = firstRow;
    keyboard->right = gamepad;
    gamepad->left = keyboard;
    // On the gamepad's tab neither tab leads further sideways; on the keyboard's they keep the links they had.
    if (currentDeviceSelected == InfoInputs::kGamepadMode) {
        keyboard->left = keyboard;
        gamepad->right = gamepad;
    }
}

void InputRemapperUI::displayConnectedGamepad(int Player) {
    if (currentDeviceSelected != InfoInputs::kGamepadMode) return connectedGamepad->showText(kNothing);
    // Players count from 0 and gamepads from 1, so player 0 is asked about gamepad 1.
    if (!input().isPadConnected(Player + 1)) return connectedGamepad->showText(kNoGamepad);
    connectedGamepad->NewTextManageByScript({kConnected, input().padName(Player + 1)});
}

}  // namespace QX::Generics
