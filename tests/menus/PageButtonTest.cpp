/*
 * Presses, points at and pushes towards page buttons, and checks which clicks are taken, what they
 * sound like and which page follows. Most tests build page 1 around a single button through
 * startWithButton and then send keys, while others call or select the buttons directly. Log counts
 * show whether an action ran, and settle tells which page is on screen once the gate is open. The
 * gate matters throughout: while it is closed, neither a key nor the pointer may act on a button.
 */
#include "core/audio/AudioLists.h"
#include "core/audio/SoundFxManager.h"
#include "core/records/DataRef.h"
#include "core/startup/IntroInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/events/ScreenQuery.h"
#include "menus/buttons/ButtonCustom.h"
#include "menus/coins/InfoCoins.h"
#include "tests/menus/PagesTest.h"

namespace {

class PageButtonTest : public PagesTest {
protected:
    /// Opens a page whose one button has these parameters, and selects it.
    void startWithButton(const std::string& with) {
        // The text is pasted into a YAML flow map, so it must be comma-separated "key: value"
        // pairs. The extra second after the switch lets the selected button come to rest.
        start("use: pages/page, with: {first: ~Button, content: [{use: pages/pressable, with: {" + with + "}}]}");
        openPage(1);
        settle();
        run(1);
    }

    // The id is an index into SfxList. A clip that has ended no longer counts, so ask right after
    // the press.
    static bool isSounding(int id) {
        return std::ranges::any_of(SoundFxManager::instance->listAudioSourceCards, [id](const auto& source) {
            return source->isPlaying() && source->clip == SfxList::instance->listAudioClip[id];
        });
    }
};

TEST_F(PageButtonTest, OnePressIsOneClickAndAClosedGateOrAnInertButtonTakesNone) {
    startWithButton("onClick: [~One:PageIn.InitMenu]");
    press(Key::Return);
    EXPECT_EQ(logged("Init Menu"), 1);

    press(Key::Tab);  // player two's confirm key
    // The custom part closes the gate for the first Return. It is open again for the second, so
    // there the inert button alone must stop the click. The count stays at the 1 of the first
    // press.
    beginPageCustomPart();
    press(Key::Return);
    endPageCustomPart();
    part("One/Page/Button").get<Button>()->interactable = false;
    press(Key::Return);
    EXPECT_EQ(logged("Init Menu"), 1);
}

TEST_F(PageButtonTest, AButtonLooksUnavailableWhileTheGateIsClosedAndReadyOnceItOpens) {
    startWithButton("onClick: [~One:PageIn.InitMenu]");
    // As the screen tells a player, and a tool.
    const auto isHeldBack = [] {
        const std::vector<VisibleControl> shown = visibleControls();
        const auto button = std::ranges::find(shown, "Button", [](const auto& one) { return one.object->name; });
        return button != shown.end() && button->heldBack;
    };
    EXPECT_FALSE(isHeldBack());
    // Two separate ways to close the gate, each paired with the call that opens it again.
    const std::pair<std::function<void()>, std::function<void()>> closures[] = {
        {beginPageCustomPart, endPageCustomPart},
        {[] { setPlayerAvailable(false); }, [] { setPlayerAvailable(true); }}};
    for (const auto& [close, open] : closures) {
        close();
        EXPECT_TRUE(isHeldBack());
        open();
        EXPECT_FALSE(isHeldBack());
    }
}

TEST_F(PageButtonTest, AFailedConditionRefusesTheClickAndSoundsSo) {
    // The first condition fails, so the second must not run: its "Main Page is initialized" stays
    // at 0 in the log. onRefused runs in place of onClick, which would have led to page 0.
    startWithButton(R"(conditions: [ButtonCustom.TestCondition_False, ~One:PageInitAssistant.InitPageEventExample],
                       onClick: [ButtonCustom.DisplayNewPage(0)], onRefused: [~One:PageIn.InitMenu])");
    press(Key::Return);
    EXPECT_TRUE(isSounding(4));
    EXPECT_EQ(logged("Init Menu"), 1);
    EXPECT_EQ(logged("Main Page is initialized"), 0);
    EXPECT_EQ(settle(), "One");
}

TEST_F(PageButtonTest, AClickThatLeavesThePageStillSoundsAndTheButtonComesBackAtRest) {
    startWithButton("onClick: [ButtonVariousMethods.SetToVersusAndOpenPage(0)]");
    // A selected button is enlarged. Its page is hidden in the middle of that effect, yet the
    // scale must be back at 1 afterwards.
    EXPECT_GT(part("One/Page/Button").localScale().x, 1);
    press(Key::Return);
    EXPECT_TRUE(isSounding(1));
    EXPECT_EQ(settle(), "Home");
    EXPECT_EQ(menuSelection().HowManyPlayer, 2);
    EXPECT_EQ(part("One/Page/Button").localScale().x, 1);
}

TEST_F(PageButtonTest, ThePriceDecidesWhichCoinPageOpens) {
    start();
    // The price is 1000: exactly 1000 coins open the Buy page, and 999 open Short.
    for (const auto& [coins, page] : {std::pair{1000, "Buy"}, {999, "Short"}}) {
        InfoCoins::instance->currentPlayerCoins = coins;
        part("Home/Page/Go").get<ButtonCustom>()->DisplayMonetization(1000);
        EXPECT_EQ(settle(), page);
    }
}

TEST_F(PageButtonTest, ThePointerSelectsOnlyWhileTheCursorShowsAndTheGateIsOpen) {
    start(R"(use: pages/page, with: {first: ~A, content: [
             {use: pages/pressable, name: A, Widget: {offset: [-300, 0]}},
             {use: pages/pressable, name: B, Widget: {offset: [300, 0]}}]})");
    openPage(1);
    settle();
    const Vec2 overB = part("One/Page/B").get<Button>()->screenBounds().centre();
    const auto pointAtB = [overB] {
        // Moving to a corner first makes the pointer enter B afresh on each call, even if the last
        // call left it there.
        input().post(PointerEvent{{1, 1}});
        frames();
        input().post(PointerEvent{overB});
        frames();
    };
    input().setCursorVisible(false);
    pointAtB();
    input().setCursorVisible(true);
    beginPageCustomPart();
    pointAtB();
    EXPECT_EQ(eventSystem().selected()->name, "A");
    endPageCustomPart();
    pointAtB();
    EXPECT_EQ(eventSystem().selected()->name, "B");
}

TEST_F(PageButtonTest, AStickWithNothingSelectedFindsAButtonOnTheDesktopOnly) {
    start();
    // The push counts from 0.4 upwards on platform 0, so 0.39 does nothing. On platform 1 even
    // 0.45 selects nothing.
    for (const auto& [platform, push, isFound] : {std::tuple{0, 0.39F, false}, {0, 0.4F, true}, {1, 0.45F, false}}) {
        IntroInfo::instance->globalDatas->selectedPlatform = platform;
        eventSystem().select(nullptr);
        input().setVirtualAxis("QXVertical", push);
        frames(2);
        EXPECT_EQ(eventSystem().selected() == part("Home/Page/Go"), isFound) << platform << " " << push;
        // Back to rest, so that the next case begins with a new push.
        input().setVirtualAxis("QXVertical", 0);
        frames();
    }
}

}  // namespace
