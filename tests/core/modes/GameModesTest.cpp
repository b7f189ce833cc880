/*
 * Exercises what the game modes prepare before a race: the list of names and the championship's
 * page for the next track. Both tests change the shared menu selection or the records first, then
 * call the mode and read its public fields or the rows it built. The championship's current race
 * is set by hand, so no race has to be flown.
 */
#include "core/modes/GameModeCSAssistant.h"
#include "core/modes/GameModeChampionship.h"
#include "core/modes/GameModeGlobal.h"
#include "core/records/DataRef.h"
#include "engine/ui/Ui.h"
#include "tests/support/GameTest.h"

using namespace QX::Generics;
using GameModesTest = GameTest;

TEST_F(GameModesTest, TheNameListHasThePlayersAndThenEachPilotOnce) {
    boot();
    menuSelection().HowManyPlayer = 2;
    vehicleRecords().aiNamesList.resize(4);
    GameModeGlobal& modes = the<GameModeGlobal>();
    // Players count down from -1 and pilots count up from 0, so two players and four pilots give
    // these six numbers.
    const std::vector<int> inOrder{-1, -2, 0, 1, 2, 3};

    modes.GenerateNameList();
    // Random order may only move the pilots: the set of numbers is the same and the second player
    // stays in second place.
    EXPECT_TRUE(std::ranges::is_permutation(modes.vehicleNames, inOrder));
    EXPECT_EQ(modes.vehicleNames[1], -2);
    vehicleRecords().aiNameRandom = false;
    modes.GenerateNameList();
    EXPECT_EQ(modes.vehicleNames, inOrder);
}

TEST_F(GameModesTest, TheNextTrackPageFollowsTheCustomOrder) {
    useAssets({{"templates/row.yaml", "children: [{children: [{Image: {}}, {Text: {}, CurrentText: {}}]}]"}});
    // With the list order off, the custom order [1, 0] applies: the first championship shown is
    // entry 1, whose races are tracks 3 and 1.
    boot({"Records/DataRef:", "  championshipModeData:", "    bDisplayChampionshipUsingListOrder: false",
          "    customChampionshipList: [1, 0]",
          "    listOfChampionship: [{}, {listTrackParams: [{TrackID: 3}, {TrackID: 1, AI_Difficulty: 2}]}]"});
    const SceneObject& page = build("- GameModeCSAssistant: {grpTxt: ., prefabTrackTxt: row}");
    the<GameModeCSAssistant>().InitNextTrackPage();
    // No championship is selected yet, so the page must stay empty.
    EXPECT_EQ(page.childCount(), 0);

    menuSelection().currentGameMode = GameMode::kChampionship;
    for (const int race : {0, 1}) {
        the<GameModeChampionship>().currentTrackInTheList = race;
        the<GameModeCSAssistant>().InitNextTrackPage();
        // Lets the old rows go. The page is opened twice, and two rows instead of four show that
        // it is rebuilt and not added to.
        frames();
    }
    EXPECT_EQ(the<GameModeGlobal>().currentSelectedTrack, "RedCanyon");
    EXPECT_EQ(menuSelection().currentDifficulty, 2);
    ASSERT_EQ(page.childCount(), 2);
    EXPECT_EQ(page.child(0).getInChildren<Text>()->text, "Neon City");
    // The image marks the race that comes next, which is now the second row.
    EXPECT_FALSE(page.child(0).getInChildren<Image>()->isEnabled());
    EXPECT_TRUE(page.child(1).getInChildren<Image>()->isEnabled());
}
