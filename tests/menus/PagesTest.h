#pragma once

#include "core/idioms/Gate.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "menus/pages/Pages.h"
#include "tests/support/GameTest.h"

using namespace QX::Generics;

/// A world with the framework and a page machine: a home page 0, the options, the controls, and a quit page 8.
class PagesTest : public GameTest {
protected:
    /// `one` is the YAML of page 1, without its name.
    static std::string machineWith(const std::string& one) {
        return R"(
- {use: core/scene_flow, with: {auto: true, init: [~Pages:CanvasMainMenuManager.initAllPage, SceneInitAssistant.AllowTransition]}}
- use: pages/machine
  with:
    numbers: [Home/Page, One/Page, Options/Page, Controls/Page, Buy/Page, Short/Page, ~, ~, Quit/Page]
    pages:
      - {use: pages/page, name: Home, with: {shown: true, first: ~Go, content: [{use: pages/pressable, name: Go}]}}
      - {use: pages/options}
      - {use: pages/controls}
      - {use: pages/page, name: $item, each: [Buy, Short]}
      - {use: pages/quit, with: {title: pages.quit, text: pages.quit, onQuit: []}}
      - {name: One, )" +
               one + "}\n";
    }

    void start(const std::string& one = "use: pages/page") {
        boot();
        build(machineWith(one));
        run(1);
    }

    /// Waits for the switch to end, and gives the names of the holders whose pages are on screen.
    static std::string settle() {
        EXPECT_TRUE(runUntil(isGateOpen, 5));
        std::string shown;
        for (const Ref<SceneObject>& page : pageMachine().listMenu) {
            if (page && page->isActive()) shown += page->parent()->name;
        }
        return shown;
    }

    static SceneObject& part(const std::string& path) { return at("Menus/Pages/" + path); }

    static void press(Key key) {
        input().post(KeyEvent{key, true});
        frames(2);
        input().post(KeyEvent{key, false});
        frames();
    }
};
