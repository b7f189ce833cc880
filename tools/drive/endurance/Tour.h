#pragma once

#include "tools/drive/Driver.h"

namespace drive {

/// A player's way round the game through its real menus, whatever is stored and whichever dialogs come up.
class Tour {
public:
    /// `atEachStop` is called on the menus and in flight.
    explicit Tour(
        Driver& driver, std::function<void()> atEachStop = [] {})
        : driver_(driver), atEachStop_(std::move(atEachStop)) {}

    /// From the launch or the main menu: into a mission, into a race, and back to the main menu's first page.
    void goRound();

private:
    void flyMission();
    void flyRace();
    /// Presses the controls in turn, each as soon as it can be used.
    void press(std::initializer_list<std::string> labels);
    /// Closes the dialogs and advertisements that are in the way of that control.
    void waitFor(const std::string& label);

    Driver& driver_;
    std::function<void()> atEachStop_;
};

}  // namespace drive
