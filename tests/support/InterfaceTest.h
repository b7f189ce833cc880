#pragma once

#include "engine/input/InputEvent.h"
#include "engine/ui/Ui.h"
#include "tests/support/WorldTest.h"

/// A world whose interface is worked through input events, as a player would. Paths start at the canvas "Canvas".
class InterfaceTest : public WorldTest {
protected:
    /// Builds the canvas with the children that `yaml` lists, and runs a frame.
    void buildPage(const std::string& yaml);
    static SceneObject& widget(const std::string& path) { return at("Canvas/" + path); }
    /// In pixels.
    static Bounds2 boxOf(const std::string& path);
    static Vec2 middleOf(const std::string& path) { return boxOf(path).centre(); }
    static std::string selectedName();

    static void press(Key key);
    static void click(Vec2 point);
    static void click(const std::string& path) { click(middleOf(path)); }
    /// Posts the event and runs a frame.
    static void touch(int finger, TouchPhase phase, Vec2 point);

    /// The names of the buttons and toggles clicked since this was last called, with spaces between.
    std::string takeClicks();

private:
    std::vector<std::string> clicks_;
};
