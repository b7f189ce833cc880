#pragma once

#include "core/idioms/BoolStep.h"

namespace QX::Generics {

/// A list of pages. A page is the first child of its holder, which carries its `PageInit`, `PageIn` and `PageOut`.
class CanvasManager : public Component {
public:
    /// By page number; empty where a scene does not use a number.
    std::vector<Ref<SceneObject>> listMenu;
    /// Set at the end of each switch.
    int currentSelectedPage = 0;

    bool hasPage(int number) const { return hasIndex(listMenu, number) && listMenu[number]; }
};

/// A scene's page machine. See menus/pages/Pages.h for the short ways to it, and docs/pages.md.
class CanvasMainMenuManager : public CanvasManager {
public:
    static constexpr int kGeneralSlot = 0;
    static constexpr int kGarageSlot = 1;
    static constexpr int kLeaderboardSlot = 2;
    static constexpr int kSlotCount = 3;

    /// Where a page that is entered from several others returns to.
    struct ComeBackFromPage {
        std::string name;
        int comeBackToPage = 0;
        Ref<SceneObject> selectedButtonWhenBackToPage;
    };

    static inline Ref<CanvasMainMenuManager> instance;

    /// The parent of the holders; the last of them is drawn in front.
    Ref<SceneObject> objCanvasMainMenuManager;
    int howManyObject = 0;
    /// False while a page's initialisation runs.
    bool b_WaitUntilPageInit = true;
    bool b_IsPageInitProcessDone = true;
    /// From the start of a switch until the new page is active.
    bool b_IsSwitchPageInProgress = false;
    int gamePageInGameplayScene = 0;
    int menuPageInGameplayScene = 1;
    std::vector<ComeBackFromPage> ComeBackFromPageList{kSlotCount};

    bool initAllPage();
    bool checkIfAllPageAreInitialized() const { return b_IsPageInitProcessDone; }
    bool B_GamePageInGameplayScene() const { return currentSelectedPage == gamePageInGameplayScene; }
    bool B_MenuPageInGameplayScene() const { return currentSelectedPage == menuPageInGameplayScene; }

    void bringToFront(const SceneObject& page) const;
    void checkData() const override;

private:
    void onCreate() override;
    void onFirstRun() override;
    Routine InitAllPageOneByOne();

    StepCounter loadInProgress;
};

}  // namespace QX::Generics
