#include "tools/drive/endurance/Tour.h"

#include "tools/drive/Gestures.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"

namespace drive {
namespace {

constexpr float kGlance = 0.5F;
constexpr int kMostGlances = 120;
// By their objects' names, which are the same in every language.
const std::string kWaysOn[] = {"Accept", "Close ad", "Close", "Skip"};

bool isUsable(const std::string& label) {
    const std::optional<VisibleControl> control = findControl(label);
    return control && looksReady(*control);
}

}  // namespace

void Tour::goRound() {
    flyMission();
    flyRace();
    waitFor("Column/Play");
    atEachStop_();
}

void Tour::flyMission() {
    press({"Column/Play"});
    driver_.run(kGlance);
    // The garage opens instead while the stored aircraft is not the player's own.
    if (isUsable("Sparrow")) press({"Sparrow", "Select"});
    press({"Cards/Career", "Level 1", "Levels/Fly"});
    waitFor("Hud/Pause");
    runLine(driver_, "key W 2");
    atEachStop_();
    press({"Hud/Pause", "Buttons/Home"});
}

void Tour::flyRace() {
    press({"Column/Play", "Cards/Race Club", "Right/Records", "Leaderboards/Page/TopBar/Back"});
    waitFor("Cards/Arcade");
    atEachStop_();
    press({"Cards/Arcade", "Solo", "Continue", "Start"});
    waitFor("Flight/Page/Pause");
    runLine(driver_, "until racing");
    runLine(driver_, "fly 12");
    atEachStop_();
    press({"Flight/Page/Pause", "Choices/Exit", "Leave"});
    press({"Home/Page/TopBar/Back"});
}

void Tour::press(std::initializer_list<std::string> labels) {
    for (const std::string& label : labels) {
        waitFor(label);
        click(driver_, pointOn(label));
    }
}

void Tour::waitFor(const std::string& label) {
    // Twice in a row: a page that is still sliding in takes no clicks.
    int sightings = 0;
    for (int glance = 0; sightings < 2; ++glance) {
        if (glance == kMostGlances) throw Failure(fmt::format("there is no way on to \"{}\"", label));
        driver_.run(kGlance);
        sightings = isUsable(label) ? sightings + 1 : 0;
        if (sightings > 0) continue;
        const auto wayOn = std::ranges::find_if(kWaysOn, isUsable);
        if (wayOn != std::end(kWaysOn)) click(driver_, pointOn(*wayOn));
    }
}

}  // namespace drive
