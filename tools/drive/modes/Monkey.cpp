/*
 * Sends random clicks, taps, drags, keys, pad input and device events to the game, either as a
 * mode of its own or as the script line `mash`. Each action is followed by a check of the pages,
 * and `play` also checks that some control can be reached. Both loops measure time as `played_`
 * plus the clock of the current launch, so a relaunch has to add the old clock first. The random
 * numbers come from the seed in the options, which each activity names along with the action.
 */
#include <set>

#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "menus/pages/Pages.h"
#include "tools/drive/Gestures.h"
#include "tools/drive/Option.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"
#include "tools/drive/pages/PageWatch.h"

namespace drive {
namespace {

constexpr Key kLikelyKeys[] = {Key::LeftArrow, Key::RightArrow, Key::UpArrow,   Key::DownArrow,
                               Key::Return,    Key::Space,      Key::LeftShift, Key::Escape};
constexpr int kPads = 2;
constexpr float kLongestHold = 1;
constexpr float kLongestRest = 0.4F;
/// Longer than any load, cutscene or countdown.
constexpr double kLongestWithoutAControl = 30;

/// Plays at random, with a liking for the controls on the screen, to find what no script would try.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver), random_(driver.options().seed) {}

    void play(float seconds) {
        driver_.start();
        // The clock starts over with each launch. After 40 seconds in a first launch and 3 in the
        // second, this compares 43.
        while (played_ + realTime() < seconds) {
            if (device().isQuitting()) relaunch();
            visited_.insert(scenes().activeName());
            act();
            driver_.run(random_.range(0.F, kLongestRest));
            pages_.check();
            checkForAWayOn();
        }
        printResult("actions={} scenes={}", actions_, join({visited_.begin(), visited_.end()}, ","));
    }

    /// Presses without a rest, and goes back to the scene it began in whenever it has got out of the pages.
    void mash(float seconds) {
        const std::string home = scenes().activeName();
        longestHold_ = kShortPress;
        // `played_` is still 0 when the end is computed, so the end is on the same scale as the
        // sum it is compared with.
        for (const double end = realTime() + seconds; played_ + realTime() < end;) {
            act();
            pages_.check();
            // Without the page manager the last action has left the pages, so the scene is started
            // afresh, as it is when the game is quitting.
            if (QX::Generics::CanvasMainMenuManager::instance && !device().isQuitting()) continue;
            played_ += realTime();
            driver_.startIn(home);
            driver_.frame();
        }
    }

private:
    struct Move {
        std::string_view name;
        int weight;
        void (Monkey::*make)();
    };

    void act() {
        static constexpr Move kMoves[] = {{"control", 40, &Monkey::pressControl}, {"tap", 5, &Monkey::tapAnywhere},
                                          {"drag", 10, &Monkey::dragControl},     {"key", 22, &Monkey::pressKey},
                                          {"pad", 20, &Monkey::workPad},          {"device", 3, &Monkey::upsetDevice}};
        const Move* move = kMoves;
        // Takes off the weights until the rest falls within one: 47 passes "control" with 7 left
        // and "tap" with 2 left, and lands on "drag". The weights have to add up to 100, or a high
        // draw would run past the table.
        for (int percent = random_.range(0, 100); percent >= move->weight; ++move) percent -= move->weight;
        // Set before the move is made, so that a failure or crash during it is reported with its
        // number and seed.
        driver_.activity =
            fmt::format("monkey action {} ({}) with --seed {}", ++actions_, move->name, driver_.options().seed);
        (this->*move->make)();
    }

    void checkForAWayOn() {
        const double now = played_ + realTime();
        // `all_of` is also true of an empty list, so a screen without controls counts as no way
        // on, just like one where all are covered.
        if (!std::ranges::all_of(visibleControls(), &VisibleControl::covered)) lastWayOn_ = now;
        if (now - lastWayOn_ > kLongestWithoutAControl) throw Failure("the screen has offered no way on for too long");
    }

    void relaunch() {
        played_ += realTime();
        driver_.restart();
        driver_.frame();
    }

    bool tossCoin() { return random_.range(0, 2) == 0; }
    float holdTime() { return tossCoin() ? kShortPress : random_.range(0.F, longestHold_); }
    // Braces evaluate from left to right, so the same draws always give the same point.
    Vec2 anyPoint() { return Vec2{random_.value(), random_.value()} * Vec2(device().screenSize); }

    Vec2 controlPoint() {
        // With no uncovered control left, a random point stands in, so the action still happens.
        std::vector<VisibleControl> controls = visibleControls();
        std::erase_if(controls, [](const VisibleControl& control) { return control.covered; });
        return controls.empty() ? anyPoint() : controls[random_.range(0, countOf(controls))].point;
    }

    void pressControl() { tossCoin() ? click(driver_, controlPoint()) : tap(driver_, controlPoint()); }
    void tapAnywhere() { tap(driver_, anyPoint()); }

    void dragControl() {
        // The points are drawn in statements of their own, because the order in which function
        // arguments are evaluated is unspecified and would change what a seed leads to.
        const Vec2 from = controlPoint();
        const Vec2 to = anyPoint();
        drag(driver_, from, to, holdTime());
    }

    void pressKey() {
        const Key key = tossCoin() ? kLikelyKeys[random_.range(0, static_cast<int>(std::size(kLikelyKeys)))]
                                   : static_cast<Key>(random_.range(1, static_cast<int>(Key::Mouse0)));
        pressKeys(driver_, {key}, holdTime());
    }

    void workPad() {
        const int pad = random_.range(1, kPads + 1);
        const float seconds = holdTime();
        connectPad(driver_, pad);
        // The `+ 1` here and for the axis lets the last one be drawn too. Both are drawn before
        // the coin decides which is used.
        const auto button = static_cast<PadButton>(random_.range(0, static_cast<int>(PadButton::RightStick) + 1));
        const auto axis = static_cast<PadAxis>(random_.range(1, static_cast<int>(PadAxis::DPadY) + 1));
        if (tossCoin()) return pressKeys(driver_, {padKey(pad, button)}, seconds);
        pushPadAxis(driver_, {pad, axis, tossCoin() ? 1.F : -1.F}, seconds);
    }

    void upsetDevice() {
        // An offline device always comes back online at the next upset, while an online one goes
        // offline half the time.
        device().isOnline = tossCoin() || !device().isOnline;
        input().post(PadConnectionEvent{random_.range(1, kPads + 1), false});
        setFocus(driver_, false);
        setFocus(driver_, true);
    }

    Driver& driver_;
    Random random_;
    PageWatch pages_;
    float longestHold_ = kLongestHold;
    int actions_ = 0;
    /// Real seconds of the launches before this one.
    double played_ = 0;
    double lastWayOn_ = 0;
    std::set<std::string> visited_;
};

Option option("--monkey", "SECONDS", "Random taps, keys and pad input from the first scene on",
              [](Driver& driver, const Option& seconds) { Monkey(driver).play(seconds.number()); });
// Each `mash` line makes a new monkey, so several in one script start from the same random
// sequence.
const Command kMash("mash", "SECONDS", [](Driver& driver, ScriptLine& line) { Monkey(driver).mash(line.number()); });

}  // namespace
}  // namespace drive
