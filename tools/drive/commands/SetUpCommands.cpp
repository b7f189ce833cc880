// The lines that set a test up, and those that play the device.

#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "tools/drive/Gestures.h"
#include "tools/drive/Script.h"

namespace drive {
namespace {

constexpr double kSecondsPerHour = 3600;

// Whole numbers are tried first, as a decimal parser would take them too: "2" is stored as an int,
// "2.5" as a float and "abc" as text.
KeyValueStore::Value storedValue(const std::string& text) {
    if (const auto whole = parseInt(text)) return *whole;
    if (const auto decimal = parseFloat(text)) return *decimal;
    return text;
}

bool readsAs(const KeyValueStore::Value& value, const std::string& text) {
    // Floats compare by value, so "0.50" matches a stored 0.5. Text that is no number parses to
    // nothing, which equals no float.
    if (const auto* decimal = std::get_if<float>(&value)) return *decimal == parseFloat(text);
    // The type behind a stored value may differ from what the text looks like. "5" matches the
    // text "5" through the first test and the int 5 through the second.
    return value == KeyValueStore::Value(text) || value == storedValue(text);
}

void startInScene(Driver& driver, ScriptLine& line) {
    driver.startIn(line.word());
    driver.frame();
}

void setPref(Driver&, ScriptLine& line) {
    // Taken in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated, and the key must be read before the value.
    const std::string key = line.word();
    prefs().set(key, storedValue(line.word()));
}

void expectPref(Driver&, ScriptLine& line) {
    const std::string key = line.word();
    const KeyValueStore::Value* value = prefs().find(key);
    if (!value) throw Failure("nothing is stored under " + key);
    if (readsAs(*value, line.word())) return;
    // The visit prints the value in whichever type it is held, so the failure shows what was there
    // instead.
    throw Failure(std::visit([&key](const auto& held) { return fmt::format("{} is {}", key, held); }, *value));
}

// As a save that an older game or a damaged disk left behind.
void writeFileInDataFolder(Driver& driver, ScriptLine& line) {
    const std::string name = line.word();
    if (!replaceFile(driver.options().dataDir / name, line.word())) throw Failure("could not write " + name);
}

void expectFileInDataFolder(Driver& driver, ScriptLine& line) {
    const std::string name = line.word();
    const std::string text = readFile(driver.options().dataDir / name).value_or("");
    // TEXT need only occur somewhere in the file, and the failure prints the whole contents.
    if (text.find(line.word()) == std::string::npos) throw Failure(fmt::format("{} holds {}", name, text));
}

void moveClock(Driver&, ScriptLine& line) {
    // Moves are relative to the current calendar time, so they add up over several lines.
    // Fractions work: "+1.5" adds 5400 seconds.
    setCalendarTime(calendarTime() + std::llround(line.number() * kSecondsPerHour));
}

const Command kScene("scene", "NAME", startInScene);
const Command kRestart("restart", "", [](Driver& driver, ScriptLine&) { driver.restart(); });
const Command kPref("pref", "KEY VALUE", setPref);
const Command kFile("file", "NAME TEXT", writeFileInDataFolder);
const Command kExpectFile("expect file", "NAME TEXT", expectFileInDataFolder);
const Command kExpectPref("expect pref", "KEY VALUE", expectPref);
const Command kNetwork("network", "on|off", [](Driver&, ScriptLine& line) { device().isOnline = line.onOrOff(); });
const Command kFocus("focus", "on|off", [](Driver& driver, ScriptLine& line) { setFocus(driver, line.onOrOff()); });
const Command kClock("clock", "+HOURS", moveClock);
const Command kDiskFull("disk full", "on|off",
                        [](Driver& driver, ScriptLine& line) { driver.setDiskFull(line.onOrOff()); });

}  // namespace
}  // namespace drive
