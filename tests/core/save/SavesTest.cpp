/*
 * Pins down the text formats of the progression (PP_0), the leaderboards (TL_0) and the volumes
 * (AM), and what becomes of them when a file is damaged, comes from another edition of the game or
 * cannot be written. Most tests put a text into the user folder, start the game so that it loads
 * the text, and ask the game to write its state again. Comparing the two texts shows what was kept
 * and what fell back to the start values. The later tests fill the disk for a while and follow the
 * retries, the notice and the copies of damaged files.
 */
#include "career/prefs/PlayerPrefHandler.h"
#include "core/audio/SoundManager.h"
#include "core/idioms/Gate.h"
#include "core/modes/GameModeChampionship.h"
#include "core/modes/GameModeGlobal.h"
#include "core/modes/GameModeTimeTrial.h"
#include "core/modes/InfoVehicle.h"
#include "core/records/DataRef.h"
#include "core/save/LoadSavePlayerProgession.h"
#include "core/save/SaveManager.h"
#include "core/save/Section.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Clock.h"
#include "engine/storage/FullDisk.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/UnsavedFiles.h"
#include "menus/coins/InfoCoins.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/GameTest.h"

using namespace QX::Generics;

namespace {

// The expected texts below follow from these sizes: three vehicles, two championships and three
// tracks, whose leaderboards have two, no and one entries.
const std::vector<std::string> kSmallGame = {
    "Records/DataRef:",
    "  vehicleGlobalData: {carParametersList: [{isUnlocked: true}, {}, {}]}",
    "  championshipModeData: {listOfChampionship: [{}, {Unlock: false}]}",
    "  tracksData:",
    "    listTrackParams:",
    "      - {name: [0, 0], listLeadeboardEntries: [{name: A, time: 10}, {name: B, time: 20}]}",
    "      - {name: [0, 0], isUnlockedArcade: false, isUnlockedTimeTrial: false}",
    "      - {name: [0, 0], isUnlockedArcade: false, isUnlockedTimeTrial: false,",
    "         listLeadeboardEntries: [{name: C, time: 30}]}"};

struct Damage {
    std::string stored;
    std::string afterLoad;
};

class SavesTest : public GameTest {
protected:
    // The text is put in without escaping, so it must hold no quotes, backslashes or line breaks.
    static std::string envelope(const std::string& text) { return R"({"data":")" + text + R"("})"; }
    static std::string record() { return the<LoadSavePlayerProgession>().SaveInfoPlayer(); }
    static std::string boards() { return the<GameModeTimeTrial>().SaveLeaderboards(); }
    // There is no getter for the volumes' text, so it is saved and read back. The file on disk is
    // overwritten by this.
    static std::string volumes() {
        the<SoundManager>().Bool_SaveMixerValues();
        return the<SaveManager>().LoadDAT("AM");
    }

    void launchWith(const std::string& name, const std::string& text) {
        // The file must be there before the restart, because the saves are read while the game
        // starts.
        userFolder.write(name + ".dat", envelope(text));
        reboot(kSmallGame);
    }

    // Each case has to count as damage, for the number in the copy's name goes up by one per case:
    // damaged1, damaged2 and so on. The copy must equal the stored file exactly, also where most
    // of it could be read.
    void expectRecovery(const std::string& name, const std::vector<Damage>& cases,
                        const std::function<std::string()>& loaded) {
        int copies = 0;
        for (const Damage& damage : cases) {
            SCOPED_TRACE(damage.stored);
            launchWith(name, damage.stored);
            EXPECT_EQ(loaded(), damage.afterLoad);
            EXPECT_EQ(userFolder.read(fmt::format("{}.damaged{}.dat", name, ++copies)), envelope(damage.stored));
        }
    }

    // Being a member, it lasts for the whole test, so numbers such as 0.5 have to keep their point
    // whatever the locale says.
    CommaLocale locale;
};

TEST_F(SavesTest, TheProgressionRecordHasItsFormatAndComesBack) {
    boot(kSmallGame);
    the<GameModeGlobal>().vehicleIDList = {0};
    // A new game begins with 1000 coins, hence the 1500 in the record.
    the<InfoCoins>().UpdateCoins(500);
    the<LoadSavePlayerProgession>().SavePlayerProgression();
    // Sections end with a bar. The vehicles' and championships' sections each hold two lists with
    // their counts in front, the tracks' two sections hold one flag per track without a count, and
    // the vehicle ids and the coins follow.
    EXPECT_EQ(userFolder.read("PP_0.dat"), R"({"data":"Info_01|3_T_F_F_3_T_T_T|2_T_F_2_-1_-1|T_F_F|T_F_F|0|1500|"})");
    // Empty lists leave an underscore at the end, so a reader has to accept "0_0_" as two counts
    // of zero.
    EXPECT_EQ(SectionWriter().counted(std::vector<bool>{}).counted(std::vector<bool>{}).finish(), "0_0_");

    const std::string later = "Info_01|3_T_F_T_3_T_F_T|2_T_T_2_2_-1|T_T_F|T_F_T||123456|";
    launchWith("PP_0", later);
    EXPECT_EQ(record(), later);
    EXPECT_TRUE(the<InfoVehicle>().vehicleParametersInGameList[2].isUnlocked);
    // Loading unlocks the vehicle in the list of the running game; the records it was filled from
    // must stay as they were.
    EXPECT_FALSE(vehicleRecords().carParametersList[2].isUnlocked);
    EXPECT_EQ(logged("only in part"), 0);
}

TEST_F(SavesTest, TheCoinAndMonthSectionsAreWrittenButOnlyLoggedOnLoad) {
    // These lists replace the usual sections, so the whole record is one number for the coins and
    // one for the month.
    const std::vector<std::string> lists{"Saves/LoadSavePlayerProgession:",
                                         "  methodsListSave:",
                                         "    - LoadSavePlayerProgessionAssistant.sCoinsValue",
                                         "    - LoadSavePlayerProgessionAssistant.sDayValue",
                                         "  methodsListLoad:",
                                         "    - LoadSavePlayerProgessionAssistant.bUpdateCoinsValue",
                                         "    - LoadSavePlayerProgessionAssistant.bUpdateMonthValue"};
    boot(lists);
    EXPECT_EQ(logged("Month saved: None"), 1);
    setCalendarTime(1710504000);  // 15 March 2024, noon UTC
    // sDayValue writes the month, which is why 15 March gives 3.
    EXPECT_EQ(record(), "1000|3|");

    userFolder.write("PP_0.dat", envelope("7|11|"));
    reboot(lists);
    EXPECT_EQ(logged("Month saved: 11"), 1);
    // The stored 7 is read but not applied, so the coins stay at the 1000 of a new game.
    EXPECT_EQ(the<InfoCoins>().currentPlayerCoins, 1000);
}

TEST_F(SavesTest, TheLeaderboardsHaveTheirFormatAndComeBack) {
    boot(kSmallGame);
    EXPECT_EQ(boards(), "2_A_10_B_20_0_1_C_30");
    // Two boards, the second empty: each starts with its number of entries, which gives 2 with Ann
    // and Bob and then 0.
    the<GameModeTimeTrial>().listLeaderboardByTrack = {{{{"Ann", 61354}, {"Bob", 71725}}}, {}};
    EXPECT_EQ(boards(), "2_Ann_61354_Bob_71725_0");

    // Boards saved empty must not be refilled from the records. In the second text the two
    // underscores in a row enclose an empty name, which has to survive as well.
    for (const std::string blob : {"0_0_0", "1_Ann_61354_0_1__5"}) {
        launchWith("TL_0", blob);
        EXPECT_EQ(boards(), blob);
    }
    EXPECT_EQ(logged("only in part"), 0);
}

TEST_F(SavesTest, TheVolumesHaveTheirFormatAndReachTheMixerOnTheNextStart) {
    boot();
    // The first start already writes the file, with all three volumes at 1.
    EXPECT_EQ(userFolder.read("AM.dat"), envelope("1:1:1:"));
    the<SoundManager>().UpdateAudioMixerGroups(1, 0.5F);
    the<SoundManager>().UpdateAudioMixerGroups(2, 0.75F);
    EXPECT_TRUE(the<SoundManager>().Bool_SaveMixerValues());
    EXPECT_EQ(userFolder.read("AM.dat"), envelope("1:0.5:0.75:"));

    reboot({"Audio/SoundManager: {animCurves: linear}"});
    // On a linear curve the levels fit -80 + 80 * volume: 0.5 gives -40 and 0.75 gives -20.
    EXPECT_NEAR(*mixer().level("MusicVol"), -40, 1e-3);
    EXPECT_NEAR(the<SoundManager>().GetLevelWithSliderID(2), -20, 1e-3);
}

TEST_F(SavesTest, ADamagedRecordKeepsWhatCanBeRead) {
    // A sound remainder for the cases that damage only the vehicles or the coins; the empty
    // section at its end is the list of vehicle ids.
    const std::string modes = "2_T_F_2_-1_-1|T_F_F|T_F_F||";
    const std::string start = "Info_01|3_T_F_F_3_T_T_T|";
    // Whatever cannot be read takes the start value at its own place and the rest is kept: 2_T_T
    // beside a list of 3 becomes T_T_F, and x in 2_x_1 becomes -1. A fourth vehicle is dropped. A
    // count of x or -1 gives up the section, while 2147483647 yields just the flags that are
    // really there, so a count must not be trusted as a size. Coins too large for an int go back
    // to 1000.
    expectRecovery("PP_0",
                   {{"rubbish", start + modes + "1000|"},
                    {"Info_01|3_T_T", "Info_01|3_T_T_F_3_T_T_T|" + modes + "1000|"},
                    {"Info_01|2_T_T_3_T_F_F|" + modes + "7|", "Info_01|3_T_T_F_3_T_F_F|" + modes + "7|"},
                    {"Info_01|4_F_T_T_T_4_F_T_T_F|" + modes + "7|", "Info_01|3_F_T_T_3_F_T_T|" + modes + "7|"},
                    {"Info_01|x_F_T_T_3_F_F_F|" + modes + "7|", start + modes + "7|"},
                    {"Info_01|-1_F|" + modes + "7|", start + modes + "7|"},
                    {"Info_01|2147483647_T_T|" + modes + "7|", "Info_01|3_T_T_F_3_T_T_T|" + modes + "7|"},
                    {start + "2_T_T_2_x_1|T_T|T_T_T_T||7|", start + "2_T_T_2_-1_1|T_T_F|T_T_T||7|"},
                    {start + "2_T_F_2_-1_-1|j_T_x|T_F_F||7|", start + "2_T_F_2_-1_-1|T_T_F|T_F_F||7|"},
                    {start + modes + "99999999999|", start + modes + "1000|"},
                    {start + modes + "7|extra|more|", start + modes + "7|"},
                    {start + modes + "7|extra", start + modes + "7|"}},
                   record);
}

TEST_F(SavesTest, DamagedLeaderboardsKeepWhatCanBeRead) {
    // Gaps are filled by place and the board is then sorted: in 2_Z_25_Y the second entry is
    // unreadable, so B with 20 steps in and moves ahead of Z with 25. The huge count brings no
    // more entries than the text and the records hold, and a fourth board has no track and is
    // dropped.
    expectRecovery("TL_0",
                   {{"rubbish", "2_A_10_B_20_0_1_C_30"},
                    {"1_Z_5_", "1_Z_5_0_1_C_30"},
                    {"2_Z_25_Y", "2_B_20_Z_25_0_1_C_30"},
                    {"2_Z_5_Y_soon_1_X_7_0", "2_Z_5_B_20_1_X_7_0"},
                    {"2147483647_Z_5", "2_Z_5_B_20_0_1_C_30"},
                    {"0_0_0_1_Z_5", "0_0_0"}},
                   boards);
}

TEST_F(SavesTest, DamagedVolumesKeepWhatCanBeRead) {
    // A volume counts only if it is a number from 0 to 1 written with a point and closed by a
    // colon; otherwise it becomes 1. So 0.5 without its colon is lost as possibly cut short, while
    // the 0 of the third case is kept. A fourth value is ignored.
    expectRecovery("AM",
                   {{"0.5", "1:1:1:"},
                    {"0,5:nan:0.25:", "1:1:0.25:"},
                    {"40:-1:0:", "1:1:0:"},
                    {"0.1:0.2:0.3:0.4:", "0.1:0.2:0.3:"}},
                   volumes);
}

TEST_F(SavesTest, SavesOfAnOlderOrNewerGameAreReadWholeAndNeedNoCopy) {
    const std::string start = "Info_01|3_T_F_F_3_T_T_T|";
    const std::string modes = "2_T_F_2_-1_-1|T_F_F|T_F_F||";
    struct Case {
        std::string name, stored, afterLoad;
        std::function<std::string()> loaded;
    };
    // Lists that are shorter but agree in their counts, such as 2_T_T_2_T_F, are an older game's
    // and are filled up with start values. One closed section too many is a newer game's, whereas
    // two, or one without its bar, count as damage in the test above. Tracks missing from an older
    // leaderboard save get empty boards, not the C of the records.
    for (const Case& c :
         {Case{"PP_0", "Info_01|2_T_T_2_T_F|" + modes + "7|", "Info_01|3_T_T_F_3_T_F_T|" + modes + "7|", record},
          {"PP_0", "Info_01|0_0_|" + modes + "7|", start + modes + "7|", record},
          {"PP_0", start + "1_F_1_3|T_T|F||7|", start + "2_F_F_2_3_-1|T_T_F|F_F_F||7|", record},
          {"PP_0", start + modes + "7|extra|", start + modes + "7|", record},
          {"TL_0", "1_Z_5", "1_Z_5_0_0", boards},
          {"TL_0", "2_Z_5_Y_6_0", "2_Z_5_Y_6_0_0", boards},
          {"AM", "0.5:", "0.5:1:1:", volumes}}) {
        SCOPED_TRACE(c.stored);
        launchWith(c.name, c.stored);
        EXPECT_EQ(c.loaded(), c.afterLoad);
        // Reading a file that does not exist gives an empty text, so this shows that no copy was
        // made.
        EXPECT_EQ(userFolder.read(c.name + ".damaged1.dat"), "");
    }
    EXPECT_EQ(logged("only in part"), 0);
}

TEST_F(SavesTest, AnAbsurdFortuneDoesNotTurnIntoADebt) {
    // The stored sum is INT_MAX - 1, so adding 100 would overflow an int. Both ways of adding
    // coins must stop at INT_MAX.
    launchWith("PP_0", "Info_01||||||2147483646|");
    playerPrefs().Cash = INT_MAX - 1;
    playerPrefs().Cash += 100;
    the<InfoCoins>().UpdateCoins(100);
    EXPECT_EQ(playerPrefs().Cash, INT_MAX);
    EXPECT_EQ(the<InfoCoins>().currentPlayerCoins, INT_MAX);
}

TEST_F(SavesTest, AFileThatIsNoEnvelopeIsSetAside) {
    // The JSON is valid but its data is no text. The whole file is then moved to a name ending in
    // .dat.damaged, unlike the numbered copies of damaged texts, and a new game begins.
    userFolder.write("PP_0.dat", R"({"data":5})");
    boot();
    EXPECT_EQ(the<InfoCoins>().currentPlayerCoins, 1000);
    EXPECT_EQ(userFolder.read("PP_0.dat.damaged"), R"({"data":5})");
}

TEST_F(SavesTest, EachStorageKindReturnsAnyTextAndSeesOnlyItsOwn) {
    // Holds the characters that mean something in JSON or in the records' own format, and a line
    // break.
    const std::string text = "a\"b\\c|d_\n";
    for (const int kind : {0, 1}) {
        const std::vector<std::string> setting{fmt::format("Saves/SaveManager: {{WhichDataType: {}}}", kind)};
        reboot(setting);
        // In the second round X already exists in the other kind of storage and must not show up
        // here.
        EXPECT_EQ(the<SaveManager>().LoadDAT("X"), "");
        the<SaveManager>().saveDAT(text, "X");
        // Starting again makes the load read what was really stored, not what is still in memory.
        reboot(setting);
        EXPECT_EQ(the<SaveManager>().LoadDAT("X"), text);
    }
}

TEST_F(SavesTest, ASaveOntoAFullDiskLosesNothingAndLetsThePlayerGoOn) {
    const std::string before = "Info_01|3_T_F_F_3_T_T_T|2_T_F_2_-1_-1|T_F_F|T_F_F||7|";
    launchWith("PP_0", before);
    const SceneObject& indicator = at("AllScenes/SavingIndicator").child(0);
    {
        // The disk is full until the end of this block.
        const FullDisk full;
        EXPECT_FALSE(the<SaveManager>().saveAndReturnTrueAFterSaveProcess("lost", "PP_0"));
        the<InfoCoins>().UpdateCoins(1);
        the<LoadSavePlayerProgession>().SavePlayerProgression();
        // A save that fails still shows the indicator and shuts the gate for its usual time; both
        // must end afterwards, or the player would be stuck.
        EXPECT_TRUE(indicator.isActive() && !isGateOpen());
        run(1);
    }
    EXPECT_TRUE(!indicator.isActive() && isGateOpen());
    EXPECT_EQ(userFolder.read("PP_0.dat"), envelope(before));
    EXPECT_TRUE(unsavedFiles().any());
    EXPECT_TRUE(prefs().save());
    EXPECT_TRUE(unsavedFiles().any()) << "only another write of the record mends it";
    // The store tries again every 10 s, and with room on the disk that attempt writes the record
    // with 7 + 1 = 8 coins.
    run(10);
    EXPECT_EQ(userFolder.read("PP_0.dat"), envelope(record())) << "the coin won while the disk was full is kept";
    EXPECT_FALSE(unsavedFiles().any());
}

TEST_F(SavesTest, AFailureAfterOneThatWorkedIsToldForTheWholeTimeOfItsNotice) {
    boot();
    const SceneObject& notice = at("AllScenes/SavingIndicator/Unsaved");
    const auto save = [&](bool fails, float secondsAfter) {
        std::optional<FullDisk> full;
        if (fails) full.emplace();
        the<SaveManager>().saveAndReturnTrueAFterSaveProcess(record(), "PP_0");
        frames();
        // The disk is freed only after frames(), so that the whole attempt to save meets it full.
        full.reset();
        run(secondsAfter);
    };
    // The second failure comes about 3 s after the first. The notice must still show 4 s later,
    // when the first one's time is over, and be gone after 5.5 s, so each failure after a success
    // starts the time anew.
    save(true, 2);
    save(false, 1);
    save(true, 4);
    EXPECT_TRUE(notice.isActive()) << "the first notice's end is past";
    run(1.5);
    EXPECT_FALSE(notice.isActive());
}

TEST_F(SavesTest, SavesThatFailAreToldOnceUntilOneWorksAgain) {
    boot();
    const SceneObject& notice = at("AllScenes/SavingIndicator/Unsaved");
    int told = 0;
    bool wasShown = false;
    const auto watch = [&](float seconds) {
        // The condition returns false throughout, so the full time is run. On the way it counts
        // each change from hidden to shown, comparing with wasShown before updating it.
        runUntil([&] { return told += notice.isActive() && !wasShown, wasShown = notice.isActive(), false; }, seconds);
    };
    // The second round must tell the player again, because a write that worked lies between the
    // two.
    for (int failure = 1; failure <= 2; ++failure) {
        {
            const FullDisk full;
            playerPrefs().Cash.set(failure);
            // Several retries fail in 35 s, yet the notice may appear only once.
            watch(35);  // the store tries again every 10 s
        }
        EXPECT_EQ(told, failure);
        EXPECT_TRUE(unsavedFiles().any());
        // A little more than one retry interval, so an attempt surely falls after the disk has
        // room again.
        watch(11);
        EXPECT_FALSE(unsavedFiles().any() || notice.isActive());
    }
}

TEST_F(SavesTest, ADamagedSaveThatAFullDiskKeptFromBeingCopiedIsCopiedBeforeItIsReplaced) {
    userFolder.write("PP_0.dat", envelope("rubbish"));
    {
        const FullDisk full;
        boot();
    }
    // The start could not copy the damaged file, so this save has to make the copy before it
    // overwrites the only one left.
    EXPECT_TRUE(the<SaveManager>().saveAndReturnTrueAFterSaveProcess(record(), "PP_0"));
    EXPECT_EQ(userFolder.read("PP_0.damaged1.dat"), envelope("rubbish"));
}

}  // namespace
