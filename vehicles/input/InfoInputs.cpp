/*
 * Samples each player's buttons once a frame, raises their events, and saves, loads and resets
 * their bindings. For a button, Sources gathers key, axis and method lists; analogValue() and
 * isHeld() judge them, raiseHeld() raises the per-frame event, and followEdges() compares with the
 * stored state to raise the press or the lift. The first load must come before a reset, since it
 * takes the copy that the reset restores.
 */
#include "vehicles/input/InfoInputs.h"

#include "core/idioms/Singleton.h"
#include "core/save/SaveManager.h"
#include "engine/input/Input.h"
#include "engine/ui/graphics/Picture.h"
#include "vehicles/input/BindingsText.h"

namespace QX::Generics {

namespace {

constexpr float kDeadZone = 0.2F;
constexpr float kRestAfterReset = 0.25F;

using Players = std::vector<InfoInputs::ListOfInputs>;

/// What a button's sources say this frame. Each is asked once at most, and a method list only when it matters.
class Sources {
public:
    explicit Sources(const InfoInputs::ButtonKey& button)
        : axis(input().axis(button._AxisName)), isKeyHeld(input().isHeld(button._Keycode)), button_(button) {}

    float mobile() { return ask(mobile_, button_.methodsListMobile); }
    float other() { return ask(other_, button_.methodsListOther); }
    int side() const { return button_._AxisPositiveOrNegative; }

    const float axis;
    const bool isKeyHeld;

private:
    static float ask(std::optional<float>& answer, const FloatMethodList& source) {
        // The answer is kept, as analogValue() and isHeld() may both ask for it in one frame.
        if (!answer) answer = CallMethods_Pc::Call_A_Method_Only_Float(source);
        return *answer;
    }

    const InfoInputs::ButtonKey& button_;
    std::optional<float> mobile_;
    std::optional<float> other_;
};

// The axis comes before the key and keeps its sign: -0.6 gives -0.6, while -0.1 with the key held
// gives 1. The other method list is not asked, so a button held by it alone has the value 0.
float analogValue(Sources& sources) {
    if (std::abs(sources.axis) > kDeadZone) return sources.axis;
    if (sources.isKeyHeld) return 1;
    const float touch = sources.mobile();
    return touch > kDeadZone ? touch : 0;
}

bool isHeld(Sources& sources) {
    if (sources.isKeyHeld) return true;
    // The method lists count only while the axis reads exactly 0.
    if (sources.axis == 0) return sources.mobile() > kDeadZone || sources.other() > kDeadZone;
    // At -0.6, side -1 gives 0.6 and the button is held; side 1 gives -0.6 and it is not.
    return sources.side() == 0 || sources.axis * static_cast<float>(sources.side()) > kDeadZone;
}

bool raiseHeld(const InfoInputs::ButtonKey& button, bool held) {
    (held ? button.OnGetKeyReceived : button.OnGetKeyReleasedReceived).raise();
    return held;
}

/// Leaves the input modes, the method lists and the subscribers of `to` as they are.
void copyBindings(const Players& from, Players& to) {
    to.resize(from.size());
    for (int p = 0; p < countOf(from); ++p) {
        to[p].listOfButtons.resize(from[p].listOfButtons.size());
        for (int b = 0; b < countOf(from[p].listOfButtons); ++b) {
            // The cast assigns the Binding part alone; a plain assignment would also replace the
            // subscribers and method lists of the target.
            static_cast<InfoInputs::Binding&>(to[p].listOfButtons[b]) = from[p].listOfButtons[b];
        }
        to[p].listOfFloat = from[p].listOfFloat;
        to[p].listOfBool = from[p].listOfBool;
    }
}

}  // namespace

REGISTER(InfoInputs::ButtonKey) {
    FIELDS(_Names, _Image, _Keycode, _AxisName, bUseAxisDirection, _AxisPositiveOrNegative, methodsListMobile,
           methodsListOther);
}

REGISTER(InfoInputs::floatPlayer) {
    FIELDS(_Name, _Value);
}

REGISTER(InfoInputs::BoolPlayer) {
    FIELDS(_Name, b_State);
}

REGISTER(InfoInputs::ListOfInputs) {
    FIELDS(currentSelectedInputMode, listOfButtons, listOfBool, listOfFloat);
}

REGISTER(InfoInputs) {
    FIELDS(ListOfInputsForEachPlayer, SaveName, b_Pause);
    METHODS(Bool_LoadAllInputs, Bool_SaveAllInputs, ResetAllInputs, WaitRoutine, checkSpecificInputAllPlayers);
}

void InfoInputs::onCreate() {
    keepOnly(instance, *this);
}

void InfoInputs::onUpdate() {
    if (!b_Pause) checkInputs();
}

InfoInputs::ButtonKey& InfoInputs::button(int playerID, int buttonID) {
    return ListOfInputsForEachPlayer.at(playerID).listOfButtons.at(buttonID);
}

const InfoInputs::ButtonKey& InfoInputs::button(int playerID, int buttonID) const {
    return ListOfInputsForEachPlayer.at(playerID).listOfButtons.at(buttonID);
}

bool InfoInputs::hasButton(int playerID, int buttonID) const {
    return hasIndex(ListOfInputsForEachPlayer, playerID) &&
           hasIndex(ListOfInputsForEachPlayer[playerID].listOfButtons, buttonID);
}

// The handler is copied into each subscription with its player's number. Every player must have
// this button, or at() throws.
void InfoInputs::subscribeToPresses(int buttonID, const Component& owner, const std::function<void(int)>& handler) {
    for (int player = 0; player < playerCount(); ++player) {
        button(player, buttonID).OnGetKeyDownReceived.subscribe(owner, [handler, player] { handler(player); });
    }
}

void InfoInputs::checkInputs() {
    for (int player = 0; player < playerCount(); ++player) {
        for (int id = 0; hasButton(player, id); ++id) {
            ButtonKey& key = button(player, id);
            Sources sources(key);
            // Set before the button's events are raised, so that their handlers read this frame's
            // value.
            key._AxisCurrentValue = analogValue(sources);
            // The held event comes before the pressed one, and b_GetKeyDown still has its earlier
            // state while it is raised.
            followEdges(player, id, raiseHeld(key, isHeld(sources)));
        }
    }
}

bool InfoInputs::checkSpecificInput(int playerID, int buttonID) {
    const ButtonKey& key = button(playerID, buttonID);
    Sources sources(key);
    return raiseHeld(key, isHeld(sources));
}

bool InfoInputs::CheckGetKeyDownAllController(int playerID, int buttonID) {
    return followEdges(playerID, buttonID, checkSpecificInput(playerID, buttonID));
}

bool InfoInputs::followEdges(int playerID, int buttonID, bool held) {
    ButtonKey& key = button(playerID, buttonID);
    // b_GetKeyDown is the state last reported, so a button held for ten frames raises one press.
    if (held == key.b_GetKeyDown) return false;
    // A key that two players share presses the first one's button only.
    if (held && playerID > 0 && CheckIfAnOtherPlayerUseTheSameKeyboardButton(playerID, buttonID)) return true;
    key.b_GetKeyDown = held;
    (held ? key.OnGetKeyDownReceived : key.OnGetKeyUpReceived).raise();
    return held;
}

bool InfoInputs::checkSpecificInputAllPlayers(int buttonID) {
    for (int player = 0; player < playerCount(); ++player) {
        // Stops at the first player who holds it, so the later players' events are not raised by
        // this call.
        if (checkSpecificInput(player, buttonID)) return true;
    }
    return false;
}

bool InfoInputs::CheckIfAnOtherPlayerUseTheSameKeyboardButton(int playerID, int buttonID) const {
    // Only this player's mode matters here, and only the same logical button is compared.
    if (ListOfInputsForEachPlayer.at(playerID).currentSelectedInputMode != kKeyboardMode) return false;
    const Key own = button(playerID, buttonID)._Keycode;
    for (int other = 0; other < playerCount(); ++other) {
        if (other != playerID && hasButton(other, buttonID) && button(other, buttonID)._Keycode == own) return true;
    }
    return false;
}

Key InfoInputs::ReturnInputKeyCode(int playerID, int buttonID) const {
    if (hasButton(playerID, buttonID)) return button(playerID, buttonID)._Keycode;
    logInfo("Keycode doesn't exist");
    return Key::None;
}

bool InfoInputs::Bool_LoadAllInputs() {
    // Taken on the first load only: later the live bindings may already be the player's own.
    if (ListOfInputsForEachPlayerReminder.empty()) {
        copyBindings(ListOfInputsForEachPlayer, ListOfInputsForEachPlayerReminder);
    }
    const SaveReading saved(SaveName);
    Players trial;
    copyBindings(ListOfInputsForEachPlayer, trial);
    // A trial copy is read first, because a text that does not fit may change part of the lists
    // before it fails. The live bindings are touched only once the whole text has fitted.
    const bool fits = readBindings(saved.text(), trial);
    if (fits) readBindings(saved.text(), ListOfInputsForEachPlayer);
    saved.finish(fits);
    return true;
}

bool InfoInputs::Bool_SaveAllInputs() {
    return SaveManager::instance->saveAndReturnTrueAFterSaveProcess(writeBindings(ListOfInputsForEachPlayer), SaveName);
}

// Does nothing before a first load. Sampling pauses for 0.25 s, and the input modes keep their
// present values.
void InfoInputs::ResetAllInputs() {
    if (ListOfInputsForEachPlayerReminder.empty()) return;
    startRoutine(WaitRoutine());
    copyBindings(ListOfInputsForEachPlayerReminder, ListOfInputsForEachPlayer);
}

Routine InfoInputs::WaitRoutine() {
    b_Pause = true;
    co_await seconds(kRestAfterReset);
    b_Pause = false;
}

}  // namespace QX::Generics
