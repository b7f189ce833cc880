/*
 * Opens and leaves pages under many page descriptions and checks what is on screen, what can be
 * used and when the gate opens. Most tests pass the YAML of page 1 to start, call openPage or
 * press Escape, and let settle wait for the switch to end. Where the middle of a switch matters,
 * they run for a fraction of its duration and look at activity, alpha or scale. The last two tests
 * build faulty pages instead and read the error that loading reports.
 */
#include "core/idioms/Sounds.h"
#include "core/state/InfoPlayerQX.h"
#include "core/steps/SceneInitManager.h"
#include "engine/ui/layout/Widget.h"
#include "menus/buttons/ButtonCustom.h"
#include "menus/pause/Quit_IGAssistant.h"
#include "menus/transitions/TransitionAssistants.h"
#include "menus/transitions/TransitionManager.h"
#include "tests/menus/PagesTest.h"

namespace {

using PageSwitchTest = PagesTest;

/// An action that takes a page, which the checks know of by its registration alone.
class PageTaker : public Component {
public:
    void Open(int /*page*/) {}
};

// The mark is what ties the argument of Open to the page numbers. With METHODS alone, the load
// check would have no reason to look at it.
REGISTER(PageTaker) {
    METHODS(Open);
    MARK_ARGUMENTS(kPageNumber, Open);
}

int wayBack() {
    return pageMachine().ComeBackFromPageList[0].comeBackToPage;
}

TEST_F(PageSwitchTest, EachTransitionHidesTheSwitchAndClearsAway) {
    for (const auto& [transition, duration] : {std::pair{0, 1.F}, {1, 1.F}, {2, 0.5F}}) {
        // A new world for each transition, so that neither its page nor its overlay carries over.
        // The doubled braces below are how fmt writes a single one.
        restart();
        start(fmt::format("use: pages/screen, with: {{title: pages.quit, covered: true, fade: false, transition: {}}}",
                          transition));
        const double began = gameTime();
        openPage(1);
        // At 40 % of the transition the page must still be hidden.
        run(duration * 0.4F);
        EXPECT_FALSE(part("One/Page").isActive()) << transition;
        EXPECT_EQ(settle(), "One");
        // The switch may take from the length of the transition up to 0.2 s more.
        EXPECT_NEAR(gameTime() - began, duration + 0.1, 0.1) << transition;
        press(Key::Escape);
        EXPECT_EQ(settle(), "Home");
        EXPECT_FALSE(at("Menus/Transitions/Overlay").isActive());
    }
}

TEST_F(PageSwitchTest, EachWipeGrowsFromItsEdgeAndEndsItsHalfOfTheTransition) {
    using Wiper = TransitionAssistantHorizontal;
    using Manager = TransitionManager;
    start();
    Wiper& wiper = the<Wiper>();
    const Widget& wipe = *wiper.objTransition_01;
    // Each row holds the wipe, the pivot it scales about, its final horizontal scale and the
    // progress flag it must clear. The first parts grow to 1 and cover the screen, and the second
    // parts shrink to 0.
    const std::tuple<bool (Wiper::*)(), Vec2, float, bool Manager::*> cases[] = {
        {&Wiper::Part_01_LeftToRight, {0, 0.5F}, 1, &Manager::isTransitionPart1Progress},
        {&Wiper::Part_02_LeftToRight, {1, 0.5F}, 0, &Manager::isTransitionPart2Progress},
        {&Wiper::Part_01_RightToLeft, {1, 0.5F}, 1, &Manager::isTransitionPart1Progress},
        {&Wiper::Part_02_RightToLeft, {0, 0.5F}, 0, &Manager::isTransitionPart2Progress}};
    for (const auto& [part, pivot, scale, half] : cases) {
        // No real transition is running here, so the flag is raised by hand for the wipe to clear.
        Manager::instance.get()->*half = true;
        EXPECT_TRUE((wiper.*part)());
        // Half-way through a wipe of 0.5 s the scale is near 0.5. At 0.55 s it has ended, and the
        // pivot is back at the right edge whichever edge was used.
        run(0.25F);
        EXPECT_EQ(wipe.pivotPoint(), pivot);
        EXPECT_NEAR(wipe.object().localScale().x, 0.5, 0.04);
        run(0.3F);
        EXPECT_EQ(wipe.object().localScale().x, scale);
        EXPECT_EQ(wipe.pivotPoint(), Vec2(1, 0.5F));
        EXPECT_FALSE(Manager::instance.get()->*half);
    }
}

TEST_F(PageSwitchTest, OnlyAnEntryAsksWhetherTransitionsAreAllowed) {
    start("use: pages/screen, with: {title: pages.quit, covered: true}");
    SceneInitManager::instance->bAllowTransition = false;
    openPage(1);
    EXPECT_EQ(settle(), "One");
    EXPECT_EQ(logged("Transition Done"), 0);
    // Leaving plays the transition although entries may not, so the log count goes from 0 to 1.
    press(Key::Escape);
    EXPECT_EQ(settle(), "Home");
    EXPECT_EQ(logged("Transition Done"), 1);
}

TEST_F(PageSwitchTest, ACustomEventHoldsTheSequenceAndTheBackKey) {
    start("use: pages/screen, with: {title: pages.quit, after: [{_whichOperation: event}]}");
    openPage(1);
    // Two seconds are ample for the rest of the sequence, so what still holds it is the event
    // step. Escape must change nothing until endPageCustomPart releases that step.
    run(2);
    press(Key::Escape);
    EXPECT_EQ(currentPage(), 0);
    EXPECT_FALSE(isGateOpen());
    endPageCustomPart();
    EXPECT_EQ(settle(), "One");
    EXPECT_EQ(currentPage(), 1);
    EXPECT_EQ(wayBack(), 1);
}

TEST_F(PageSwitchTest, NothingOpensWhileTheMusicFades) {
    start();
    playMusic(1);
    // The request is dropped and not kept for later: the gate stays open, and two seconds on Home
    // is still shown.
    openPage(1);
    EXPECT_TRUE(isGateOpen());
    run(2);
    EXPECT_EQ(settle(), "Home");
}

TEST_F(PageSwitchTest, ASecondSequenceCrossFades) {
    // The "+" appends to the list, so the new entry is sequence 1, and [1, 1] asks for page 1 by
    // that sequence. It fades from page 0 to page 1 in one second, which gives 0.75 and 0.25 after
    // a quarter of it.
    start(R"(use: pages/page, PageIn: {listdisplaynewCanvasSequence+: [{_NewEntry: [
             {_whichOperation: 10, _Value: 0, _Value2: 1, _FadeValue: 1}]}]},
             ButtonCustom: {OnClick: ['PageIn.DisplayNewPage([1, 1])']})");
    part("One").get<ButtonCustom>()->OnClickQX();
    run(0.25F);
    EXPECT_NEAR(pageGroup(0).alpha, 0.75, 0.04);
    EXPECT_NEAR(pageGroup(1).alpha, 0.25, 0.04);
    // One is drawn first, so the fading Home lies on top of it.
    EXPECT_TRUE(isDrawnBefore(part("One/Page"), part("Home/Page")));
    EXPECT_EQ(settle(), "One");
    EXPECT_TRUE(pageGroup(1).interactable);
    EXPECT_FALSE(pageGroup(0).blocks);
}

TEST_F(PageSwitchTest, ButtonsComeInOneByOneOnceThePageIsUncovered) {
    // onEnter hides both buttons, and the event step then brings them in by Seq2. That step holds
    // the gate closed until B has come in as well.
    start(R"(use: pages/page, PageInAssistant: {listGrpBtn2: [Page/A, Page/B]}, with: {covered: true, fade: false,
             content: [{name: A}, {name: B}], onEnter: [PageInAssistant.DisableListObj2],
             after: [{_whichOperation: event, _MyEvent: [PageInAssistant.Seq2]}]})");
    openPage(1);
    run(0.9F);
    EXPECT_FALSE(part("One/Page/A").isActive());
    run(0.4F);
    EXPECT_TRUE(part("One/Page/A").isActive());
    EXPECT_FALSE(part("One/Page/B").isActive() || isGateOpen());
    EXPECT_EQ(settle(), "One");
    EXPECT_TRUE(part("One/Page/B").isActive());
}

TEST_F(PageSwitchTest, AnExitCanMakeThePageItReturnsToInert) {
    // The exit first shows page 0 and then runs CanvasInteractable, so Home ends up visible but
    // inert.
    start(R"(use: pages/page, with: {special: true}, PageOutAssistant: {}, PageOut: {listdisplaynewCanvasSequence: [{
             _NewEntry: [{_Value: 0}, {_whichOperation: event, _MyEvent: [PageOutAssistant.CanvasInteractable]}]}]})");
    openPage(1);
    settle();
    press(Key::Escape);
    EXPECT_EQ(settle(), "Home");
    EXPECT_FALSE(pageGroup(0).interactable);
}

TEST_F(PageSwitchTest, APageOpenedTwiceStaysOnScreen) {
    start();
    // Page 0 is both the page that leaves and the page that enters, and it must not end up faded
    // out.
    openPage(0);
    EXPECT_EQ(settle(), "Home");
    EXPECT_EQ(pageGroup(0).alpha, 1);
}

TEST_F(PageSwitchTest, TheQuitPageReturnsToThePageAndButtonItCameFrom) {
    start("use: pages/page, with: {first: ~A, content: [{use: pages/pressable, name: $item, each: [A, B]}]}");
    openPage(1);
    settle();
    // B is not the first button of the page, so finding it selected again proves that the
    // selection was remembered.
    eventSystem().select(part("One/Page/B"));
    Quit_IGAssistant::instance->OpenQuitIGPage();
    EXPECT_EQ(settle(), "Quit");
    EXPECT_EQ(wayBack(), 1);
    press(Key::Escape);
    EXPECT_EQ(settle(), "One");
    EXPECT_EQ(eventSystem().selected()->name, "B");
}

TEST_F(PageSwitchTest, AManualSwitchKeepsTheGateClosedWhoeverEndsTheCustomPart) {
    start();
    Quit_IGAssistant::instance->OpenQuitIGPage();
    settle();
    returnByWayBack(CanvasMainMenuManager::kGeneralSlot, true);
    // This call comes during the switch. If it opened the gate early, settle would return before
    // Home is shown.
    endPageCustomPart();
    EXPECT_EQ(settle(), "Home");
}

TEST_F(PageSwitchTest, InitialisationShowsThisPlatformsPartsAndRunsAgainOnRequest) {
    start(R"(use: pages/page, ObjectsDependingPlatform: {listDesktopMobileObjects: [
                 {_Obj: ~Keys, b_Desktop: true}, {_Obj: ~Stick, b_Mobile: true}]},
             with: {init: [PageInitAssistant.InitPageEventExample], before: [{_whichOperation: initialise}],
                    content: [{name: Keys, active: false}, {name: Stick}]})");
    // Keys starts inactive and Stick active, so both must have been changed by the platform check.
    EXPECT_TRUE(part("One/Page/Keys").isActive());
    EXPECT_FALSE(part("One/Page/Stick").isActive());
    EXPECT_FALSE(pageGroup(1).interactable);
    openPage(1);
    settle();
    // Once when the scene starts, and once more for the "initialise" step before the entry.
    EXPECT_EQ(logged("Main Page is initialized"), 2);
}

TEST_F(PageSwitchTest, ASceneLeftInMidSwitchDoesNotCloseTheNextOnesGate) {
    boot();
    // Three separate marks of an unfinished switch, which the build of the next scene has to
    // clear.
    InfoPlayerQX::instance->b_ProcessToDisplayNewPageInProgress = true;
    beginPageCustomPart();
    setPlayerAvailable(false);
    build(machineWith("use: pages/page"));
    EXPECT_TRUE(isGateOpen());
}

TEST_F(PageSwitchTest, NumbersOutsideTheirListsAreErrorsAtLoad) {
    // The machine has slots 0 to 8, of which 6 and 7 are empty. Page 6 or 7 is thus refused
    // although it is within the list, while 9 and 12 lie beyond it. Transitions end at 2, and
    // these pages have a single sequence, number 0.
    const std::pair<std::string, std::string> cases[] = {
        {"use: pages/screen, with: {title: pages.quit, back: 6}", "no page 6"},
        {"use: pages/page, with: {covered: true, transition: 3}", "no transition 3"},
        {"use: pages/page, PageOut: {currentListDisplayed: 1}", "no exit sequence 1"},
        {"use: pages/page, with: {content: [{use: pages/pressable, with: {onClick: "
         "[ButtonCustom.DisplayNewPage(9)]}}]}",
         "no page 9"},
        {"use: pages/page, with: {onEnter: ['PageIn.DisplayNewPage([1, 1])']}", "page 1 has no entry sequence 1"},
        {"use: pages/page, with: {onEnter: ['PageIn.PagesCrossFade([1, 7, 0.5])']}", "no page 7"},
        {"use: pages/screen, with: {title: pages.quit, onLeave: [PageIn.DisplayNewPage(6)]}", "no page 6"},
        {"use: pages/page, SceneStepsManagerAssistant: {}, SceneStepsManager: {SceneStepsList: "
         "[{SceneStepsMultiList: [{methodsList: [SceneStepsManagerAssistant.DisplayNewPage(12)]}]}]}",
         "no page 12"},
        {"use: pages/page, PageInit: remove", "is no page"}};
    boot();
    for (const auto& [page, error] : cases)
        EXPECT_NE(buildError(machineWith(page)).find(error), std::string::npos) << page;
}

TEST_F(PageSwitchTest, AnyMethodRegisteredAsTakingAPageIsCheckedAtLoad) {
    const auto taking = [](int page) {
        return fmt::format(
            "use: pages/page, with: {{content: [{{PageTaker: {{}}, ButtonCustom: {{OnClick: "
            "[PageTaker.Open({})]}}}}]}}",
            page);
    };
    boot();
    // Line 12 of the data holds page 1.
    EXPECT_EQ(buildError(machineWith(taking(9))), "test:12: this scene has no page 9");
    // Page 8 is the quit page, so the same action loads without an error.
    EXPECT_EQ(buildError(machineWith(taking(8))), "");
}

}  // namespace
