/*
 * Drives the briefing scene to one of its two ends, the mission or the garage in the main menu.
 * brief() stores level and plane type in the player prefs before it builds the briefing, so that
 * the handler finds both, and reaches() then runs the game until the wanted scene is active or the
 * time is up.
 */
#include "career/cameras/CutsceneHandler.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/GameTest.h"

class BriefingTest : public GameTest {
protected:
    /// Level 0 has no intro, level 1 is for a passenger plane and level 2 for a fighter jet.
    CutsceneHandler& brief(int level, int planeType) {
        useAssets({{"scenes/CalmvexMainMenu.yaml", "- name: Menu"}, {"scenes/CareerMissions.yaml", "- name: Mission"}});
        boot();
        playerPrefs().CurrentLevelIndex = level;
        playerPrefs().CurrentVehicleType = planeType;
        build(R"(
- use: missions/briefing
  with:
    next: 4
    levels: [{}, {isCutscene: true, levelType: 1, ObjectsToEnable: [Intros/Intro]}, {isCutscene: true, levelType: 2}]
    intros: [{use: missions/intro}]
)");
        frames(2);
        return the<CutsceneHandler>();
    }

    static bool reaches(const std::string& scene, float seconds) {
        return runUntil([&] { return scenes().activeName() == scene; }, seconds);
    }
};

TEST_F(BriefingTest, GoesOnAtOnceWithoutAnIntroAndOtherwiseWhenItEnds) {
    // Level 7 lies past the three entries of `levels` and must go straight on, just as level 0
    // does.
    for (const int level : {0, 7}) {
        brief(level, 2);
        EXPECT_TRUE(reaches("CareerMissions", 1));
    }
    // The two waits add up: still briefing after 7 seconds, gone at most 3 later, so the intro
    // ends between 7 and 10 seconds.
    brief(1, 1);
    EXPECT_FALSE(reaches("CareerMissions", 7));
    EXPECT_TRUE(reaches("CareerMissions", 3));
}

TEST_F(BriefingTest, SendsTheWrongPlaneToTheGarageOnOneThatFits) {
    for (const int level : {1, 2}) {
        // 3 - level swaps the two types: level 1 gets plane type 2 and level 2 gets type 1, so
        // neither fits.
        CutsceneHandler& briefing = brief(level, 3 - level);
        EXPECT_EQ(playerPrefs().CurrentVehicleIndex, level);
        EXPECT_EQ(briefing.noticeText->text,
                  level == 1 ? "SELECT PASSENGER PLANE FOR THIS MISSION" : "SELECT FIGHTER JET FOR THIS MISSION");
        EXPECT_EQ(briefing.noticePanel->find("Panel/plane")->isActive(), level == 1);
        EXPECT_EQ(briefing.noticePanel->find("Panel/jet")->isActive(), level == 2);
        briefing.LoadMainMenu();
        EXPECT_TRUE(reaches("CalmvexMainMenu", 1));
        EXPECT_TRUE(playerPrefs().isOpenGarage);
    }
}
