// The lines that play.

#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "tools/drive/Gestures.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"

namespace drive {
namespace {

/// The everyday names of a pad's controls.
const std::map<std::string, std::string> kPadAliases{
    {"A", "Button0"},        {"B", "Button1"},        {"X", "Button2"},     {"Y", "Button3"}, {"LB", "Button4"},
    {"RB", "Button5"},       {"Back", "Button6"},     {"Start", "Button7"}, {"LT", "Axis5"},  {"RT", "Axis6"},
    {"Left", "Axis7-"},      {"Right", "Axis7"},      {"Down", "Axis8-"},   {"Up", "Axis8"},  {"StickLeft", "Axis1-"},
    {"StickRight", "Axis1"}, {"StickDown", "Axis2-"}, {"StickUp", "Axis2"}};

// Splits one word such as "A+B" at the plus signs. An unknown name fails before any key event is
// posted.
std::vector<Key> takeKeys(ScriptLine& line) {
    std::vector<Key> keys;
    for (const std::string& name : split(line.word(), '+')) {
        const std::optional<Key> key = keyNamed(name);
        if (!key) throw Failure("no key is called " + name);
        keys.push_back(*key);
    }
    return keys;
}

void key(Driver& driver, ScriptLine& line) {
    const std::vector<Key> keys = takeKeys(line);
    const bool down = line.accept("down");
    // With neither "down" nor "up", this is a complete press whose length may follow.
    if (!down && !line.accept("up")) return pressKeys(driver, keys, line.numberOr(kShortPress));
    // After "down" the keys stay pressed while later lines run, until a line with "up" releases
    // them.
    for (const Key each : keys) input().post(KeyEvent{each, down});
    driver.frame();
}

// Builds the engine's full name for the control and tries it as a key first, since a pad's buttons
// are pressed like keys. Pad 1 with "Button0" becomes "Joystick1Button0".
void workPad(Driver& driver, int pad, const std::string& control, float seconds) {
    const std::string name = fmt::format("Joystick{}{}", pad, control);
    if (const auto button = keyNamed(name)) return pressKeys(driver, {*button}, seconds);
    for (int number = 1; number <= kPadAxes; ++number) {
        const auto axis = static_cast<PadAxis>(number);
        if (name == padAxisName(pad, axis)) return pushPadAxis(driver, {pad, axis, 1}, seconds);
        // A trailing minus selects the negative direction. "Left" on pad 1 arrives as
        // "Joystick1Axis7-", so the axis whose name is that without the minus is pushed to -1.
        if (name == padAxisName(pad, axis) + "-") return pushPadAxis(driver, {pad, axis, -1}, seconds);
    }
    throw Failure("a pad has no control called " + control);
}

void pad(Driver& driver, ScriptLine& line) {
    const int number = line.whole();
    if (number < 1 || number > kMaxPads) throw Failure(fmt::format("pads count from 1 to {}", kMaxPads));
    // Any pad line plugs the pad in first, "disconnect" included, so that there is a pad to
    // unplug.
    connectPad(driver, number);
    if (line.accept("connect")) return;
    if (line.accept("disconnect")) {
        input().post(PadConnectionEvent{number, false});
        return driver.frame();
    }
    const std::string control = line.word();
    // A name without an alias is passed on as it stands, so "Button0" works as well as "A".
    workPad(driver, number, kPadAliases.contains(control) ? kPadAliases.at(control) : control,
            line.numberOr(kShortPress));
}

void tapControl(Driver& driver, ScriptLine& line) {
    // The wait happens here, before the optional seconds are read, so a bad number is reported
    // only once the control was ready.
    const Vec2 point = pointOnceReady(driver, line.word());
    tap(driver, point, line.numberOr(kShortPress));
}

// A swipe that starts on a grey control, such as a locked level, still moves the list under it.
void dragControl(Driver& driver, ScriptLine& line) {
    // `pointOn` looks at the screen without running frames, so the game must be started
    // beforehand.
    driver.start();
    const Vec2 from = pointOn(line.word());
    // Braces evaluate from left to right, which makes the first number X and the second Y.
    // Parentheses would not guarantee that.
    const Vec2 offset{line.number(), line.number()};
    // Without seconds the finger still rests for one frame, because `holdFor` raises 0 to
    // `kFrame`.
    drag(driver, from, from + offset, line.numberOr(0));
}

const Command kClick("click", "LABEL",
                     [](Driver& driver, ScriptLine& line) { click(driver, pointOnceReady(driver, line.word())); });
const Command kTap("tap", "LABEL [S]", tapControl);
const Command kDrag("drag", "LABEL X Y [S]", dragControl);
const Command kKey("key", "NAME[+NAME] [S|down|up]", key);
const Command kPad("pad", "N CONTROL|connect|disconnect [S]", pad);

}  // namespace
}  // namespace drive
