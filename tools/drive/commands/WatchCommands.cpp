// The lines that wait and look.

#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"

namespace drive {
namespace {

using Test = bool (*)(const Driver&, const std::string& subject);

// The whole name must match, unlike the text tests, which accept a part.
bool isScene(const Driver&, const std::string& name) {
    return scenes().activeName() == name;
}

bool isText(const Driver&, const std::string& part) {
    return isTextVisible(part);
}

bool isNoText(const Driver&, const std::string& part) {
    return !isTextVisible(part);
}

// Matches part of the picture's name, and skips images that are not live.
bool isPicture(const Driver&, const std::string& part) {
    return std::ranges::any_of(findComponents<Image>(), [&part](const Ref<Image>& image) {
        return image->isLive() && image->picture.name().find(part) != std::string::npos;
    });
}

// A missing control and a grey or covered one both count as not usable, so "until control" waits
// through either state.
bool isUsableControl(const Driver&, const std::string& label) {
    const std::optional<VisibleControl> control = findControl(label);
    return control && looksReady(*control);
}

// Each log entry is searched by itself, so a text that runs across two entries is not found.
bool isLogged(const Driver& driver, const std::string& part) {
    return std::ranges::any_of(driver.log(), [&part](const auto& text) { return text.find(part) != text.npos; });
}

// The test is a template argument rather than a captured value, because `Command::Action` is a
// plain function pointer and cannot carry captures. Each test thus gets a function of its own.
template <Test test>
void waitUntil(Driver& driver, ScriptLine& line) {
    // Read once before the wait: the condition is tested again and again, and reading inside it
    // would take a new word each time.
    const std::string subject = line.word();
    const float limit = line.timeLimit();
    if (driver.runUntil([&] { return test(driver, subject); }, limit)) return;
    throw Failure(fmt::format("still not so after {} s", limit));
}

// Looks once and fails at once, where `waitUntil` would keep running frames. A script that expects
// something to appear soon needs an "until" line first.
template <Test test>
void expect(Driver& driver, ScriptLine& line) {
    driver.start();
    if (!test(driver, line.word())) throw Failure("not so");
}

// Takes no subject, so "within" may follow the command's name directly.
void waitUntilQuit(Driver& driver, ScriptLine& line) {
    if (!driver.runUntil([] { return device().isQuitting(); }, line.timeLimit())) throw Failure("the game still runs");
}

void dump(Driver& driver, ScriptLine&) {
    // Lets "dump" be the first line of a script, when nothing else has started the game.
    driver.start();
    printResult("{}", describeScreen());
}

const Command kWait("wait", "SECONDS", [](Driver& driver, ScriptLine& line) { driver.run(line.number()); });
const Command kUntilScene("until scene", "NAME [within S]", waitUntil<isScene>);
const Command kUntilText("until text", "TEXT [within S]", waitUntil<isText>);
const Command kUntilNoText("until no text", "TEXT [within S]", waitUntil<isNoText>);
const Command kUntilControl("until control", "LABEL [within S]", waitUntil<isUsableControl>);
const Command kUntilQuit("until quit", "[within S]", waitUntilQuit);
const Command kExpectScene("expect scene", "NAME", expect<isScene>);
const Command kExpectText("expect text", "TEXT", expect<isText>);
const Command kExpectNoText("expect no text", "TEXT", expect<isNoText>);
const Command kExpectPicture("expect picture", "NAME", expect<isPicture>);
const Command kExpectLog("expect log", "TEXT", expect<isLogged>);
const Command kShot("screenshot", "FILE", [](Driver& driver, ScriptLine& line) { driver.screenshot(line.word()); });
const Command kDump("dump", "", dump);

}  // namespace
}  // namespace drive
