/*
 * Checks that saved data survives failed writes, damaged files, a full disk and the end of the
 * world. The tests go through three layers: replaceFile swaps one file, unsavedFiles() keeps
 * contents that could not be written and retries them in rounds, and prefs() stores typed values
 * on top. restart() ends the world and begins a new one on the same folder, and FullDisk makes
 * writes fail while it is in scope. The last two tests cover the JSON format and the choice of the
 * default folder.
 */
#include <pwd.h>
#include <sys/stat.h>

#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/FullDisk.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/UnsavedFiles.h"
#include "tests/support/Watchdog.h"
#include "tests/support/WorldTest.h"

namespace {

class StorageTest : public WorldTest {
protected:
    // A store that does not exist reads as an empty text.
    static std::string storeFile() { return readFile(userFile(KeyValueStore::kFileName)).value_or(""); }
    int fileCount() const { return std::distance(std::filesystem::directory_iterator(userFolder.path()), {}); }
};

TEST_F(StorageTest, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole) {
    const auto file = userFile("AM.dat");
    ASSERT_TRUE(replaceFile(file, "old"));
    for (const WriteStep failing : {WriteStep::Open, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        // The callback runs before each step and makes the step fail by returning true. Up to and
        // including the moment before Rename, the old contents must still be in place.
        EXPECT_FALSE(replaceFile(file, "new and longer", [&](WriteStep step) {
            EXPECT_EQ(readFile(file), "old") << "a crash here would have lost it";
            return step == failing;
        }));
        EXPECT_EQ(readFile(file), "old");
        // A failed attempt must not leave a temporary file behind.
        EXPECT_EQ(fileCount(), 1);
    }
    EXPECT_EQ(logged("Could not write"), 4);
}

TEST_F(StorageTest, ValuesKeepTheirTypesAcrossALaunch) {
    prefs().setInt("Cash", -2'147'483'647);
    prefs().setFloat("Volume", -3);
    prefs().setFloat("Tenth", 0.1F);
    prefs().setFloat("Broken", NAN);
    prefs().setString("Name", "Zoë \"7\"\\\n");
    prefs().setInt("Gone", 1);
    prefs().erase("Gone");
    restart();

    EXPECT_EQ(prefs().getInt("Cash"), -2'147'483'647);
    EXPECT_EQ(prefs().getFloat("Volume"), -3);
    // -3 was stored as a float and stays one although it is whole, so asking for an int gives the
    // fallback 9.
    EXPECT_EQ(prefs().getInt("Volume", 9), 9);
    EXPECT_EQ(prefs().getFloat("Tenth"), 0.1F);
    EXPECT_EQ(prefs().getString("Name"), "Zoë \"7\"\\\n");
    // NaN is not kept as a value.
    EXPECT_FALSE(prefs().has("Broken") || prefs().has("Gone"));
}

TEST_F(StorageTest, ChangesReachTheDiskWithinASecondOnPauseAndOnASceneChange) {
    useAssets({{"scenes/Empty.yaml", "- name: Nothing"}});
    const std::function<void()> occasions[] = {[] { run(1); }, [] { scenes().load("Empty"), frames(); },
                                               [] { device().setPaused(true); }};
    // With game time standing still, the first occasion passes only if the store is written by
    // real time.
    setTimeScale(0);
    int cash = 0;
    for (const auto& occasion : occasions) {
        prefs().setInt("Cash", ++cash);
        occasion();
        EXPECT_EQ(storeFile(), fmt::format(R"({{"Cash":{}}})", cash));
    }
}

TEST_F(StorageTest, EveryDamagedStoreIsSetAsideAndTheGameGoesOn) {
    // In order: cut short, empty, not an object, a value of no known type, a number too large for
    // a float, and nesting deep enough to exhaust a parser that recurses without a bound.
    const std::string damages[] = {R"({"Cash":12)",          "", "[1]", R"({"Cash":null})", R"({"Volume":1e300})",
                                   std::string(100'000, '[')};
    int count = 0;
    for (const std::string& damage : damages) {
        restart();
        // Written after the restart and before the first call of prefs(), which is what reads the
        // file.
        userFolder.write("prefs.json", damage);
        EXPECT_EQ(prefs().getInt("Cash", 5), 5);
        prefs().setInt("Cash", 6);
        EXPECT_TRUE(prefs().save());
        // The first copy has no number and the second ends in 2. The count goes up before the name
        // is built, so each damage is looked for under its own name and no earlier copy may be
        // overwritten.
        EXPECT_EQ(readFile(userFile(++count == 1 ? "prefs.json.damaged" : fmt::format("prefs.json.damaged{}", count))),
                  damage);
    }
    EXPECT_EQ(logged("set aside"), count);
}

TEST_F(StorageTest, AStoreThatCannotBeReadIsRefusedAndNeitherSetAsideNorWrittenOver) {
    const Watchdog watchdog;
    const std::filesystem::path file = userFile(KeyValueStore::kFileName);
    // Neither a folder nor a pipe is a regular file, and reading the pipe could block, hence the
    // watchdog.
    const std::function<void()> makings[] = {[&] { std::filesystem::create_directory(file); },
                                             [&] { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); }};
    for (const auto& make : makings) {
        make();
        restart();
        try {
            prefs();
            ADD_FAILURE() << "it was read";
        } catch (const StorageError& error) {
            EXPECT_EQ(error.what(), fmt::format("The save {} is not a regular file", file.string()));
        }
        restart();
        EXPECT_TRUE(std::filesystem::exists(file) && !std::filesystem::is_regular_file(file) && fileCount() == 1)
            << "it was set aside or written over";
        std::filesystem::remove(file);
    }
}

TEST_F(StorageTest, AStoreThatCouldNotBeWrittenIsTriedAgain) {
    prefs().setInt("Cash", 1);
    // A folder under the store's name makes the write fail until it is removed.
    std::filesystem::create_directory(userFile(KeyValueStore::kFileName));
    run(3);
    EXPECT_EQ(logged("Could not write"), 1);
    EXPECT_TRUE(unsavedFiles().any() && unsavedFiles().latestFailed());
    std::filesystem::remove(userFile(KeyValueStore::kFileName));
    EXPECT_TRUE(runUntil([] { return storeFile() == R"({"Cash":1})"; }));
    EXPECT_FALSE(unsavedFiles().any() || unsavedFiles().latestFailed());
}

TEST_F(StorageTest, ASaveThatFailedIsWrittenAgainWithItsLatestContentsUntilOneWorks) {
    const auto club = userFile("PP_0.dat");
    const auto boards = userFile("TL_0.dat");
    {
        const FullDisk full;
        // The second save replaces the first in the waiting list, so only "2" is written later.
        for (const char* coins : {"1", "2"}) EXPECT_FALSE(unsavedFiles().save(club, coins));
        EXPECT_FALSE(unsavedFiles().save(boards, "old"));
        run(11);
        EXPECT_EQ(readFile(club), std::nullopt) << "a round of writes while the disk is still full";
    }
    EXPECT_TRUE(unsavedFiles().save(boards, "new"));
    // Rounds come about ten seconds apart. The one within the first 11 seconds failed; 11 + 9 = 20
    // is still too early for the next, and 22 is past it.
    run(9);
    EXPECT_EQ(readFile(club), std::nullopt) << "not before the next round";
    run(2);
    EXPECT_EQ(readFile(club), "2");
    // The successful save also dropped the waiting "old", which the round would otherwise have
    // written over it.
    EXPECT_EQ(readFile(boards), "new") << "a write that worked is not undone";
    EXPECT_FALSE(unsavedFiles().any() || unsavedFiles().latestFailed());
}

TEST_F(StorageTest, WhatIsStillUnwrittenIsWrittenOnceMoreAsTheWorldEnds) {
    {
        const FullDisk full;
        EXPECT_FALSE(unsavedFiles().save(userFile("PP_0.dat"), "7"));
        prefs().setInt("Cash", 3);
        run(1);
        EXPECT_TRUE(unsavedFiles().holds(userFile(KeyValueStore::kFileName)));
    }
    // The disk has room again, but no retry round has come yet; the end of the world is what
    // writes both files.
    restart();
    EXPECT_EQ(userFolder.read("PP_0.dat"), "7");
    EXPECT_EQ(prefs().getInt("Cash"), 3);
    EXPECT_TRUE(savesLostAtTheEnd().empty());
}

TEST_F(StorageTest, AFailureIsWarnedOnceAndWhatTheLastRoundCouldNotWriteIsTold) {
    const auto club = userFile("PP_0.dat");
    {
        const FullDisk full;
        for (const char* coins : {"1", "2"}) unsavedFiles().save(club, coins);
        run(25);  // two rounds of retries
        EXPECT_EQ(logged("Could not write"), 1);
        // Restarting inside the scope makes the final attempt fail as well, which is what puts the
        // file on the list of lost saves.
        restart();
    }
    EXPECT_EQ(readFile(club), std::nullopt);
    EXPECT_EQ(savesLostAtTheEnd(), std::vector<std::string>{fmt::format(
                                       "Progress could not be saved in {}: File too large", club.string())});
}

TEST_F(StorageTest, ASaveThatWaitsForAnotherIsWrittenOnlyAfterIt) {
    const auto copy = userFile("PP_0.damaged1.dat");
    const auto club = userFile("PP_0.dat");
    userFolder.write("PP_0.dat", "damaged");
    {
        const FullDisk full;
        EXPECT_FALSE(unsavedFiles().save(copy, "damaged"));
    }
    std::filesystem::create_directory(copy);  // the copy still cannot be written, though the disk has room
    // The third argument names the file that has to be written first. While the copy is stuck, the
    // club is held back too, though its own write could work.
    EXPECT_FALSE(unsavedFiles().save(club, "new", copy));
    run(11);
    EXPECT_EQ(userFolder.read("PP_0.dat"), "damaged") << "replaced before there was a copy";
    std::filesystem::remove(copy);
    // No frame runs after this call, so it must write the waiting copy at once and then the club.
    EXPECT_TRUE(unsavedFiles().save(club, "newer", copy));
    EXPECT_EQ(userFolder.read("PP_0.damaged1.dat"), "damaged");
    EXPECT_EQ(userFolder.read("PP_0.dat"), "newer");
}

TEST(JsonTest, KeepsOrderAndKindsAndReadsWhatIsMissingAsNothing) {
    const std::string text = R"({"z":[1,2.0,true,null],"a":{"data":"x\"|_"},"big":3000000000.0})";
    const Json json = *Json::parse(text);
    EXPECT_EQ(json.dump(), text);
    EXPECT_EQ(json["a"]["data"].text(), "x\"|_");
    // Looking up a key in an array, or in nothing, gives nothing again, so a chain of lookups
    // needs no checks in between.
    EXPECT_FALSE(json["z"]["no"]["such"].whole());
    // Three thousand million does not fit a 32-bit int and is not cut down to one.
    EXPECT_FALSE(Json::parse("3000000000")->whole());
    EXPECT_TRUE(Json::parse(Json("bad \xff byte").dump()));
}

TEST(UserFolderDeathTest, FollowsTheDesktopsRuleAndIgnoresARelativePath) {
    // In a process of its own, so that the other tests keep their environment. Null unsets the variable.
    const auto printFolder = [](const char* home, const char* dataHome) {
        for (const auto& [name, value] : {std::pair{"HOME", home}, {"XDG_DATA_HOME", dataHome}}) {
            value ? setenv(name, value, 1) : unsetenv(name);
        }
        // EXPECT_EXIT matches its pattern against stderr.
        fmt::print(stderr, "{}", defaultUserFolder().string());
        std::_Exit(0);
    };
    EXPECT_EXIT(printFolder("/home/ada", "/data"), testing::ExitedWithCode(0), "^/data/calmvex$");
    EXPECT_EXIT(printFolder("/home/ada", "data"), testing::ExitedWithCode(0), "^/home/ada/.local/share/calmvex$");
    // Not the folder that the game happens to be started from.
    const std::string ownHome = getpwuid(getuid())->pw_dir;
    // A home that is unset, empty or relative is passed over for the one in the user database.
    for (const char* home : {static_cast<const char*>(nullptr), "", "home"}) {
        EXPECT_EXIT(printFolder(home, nullptr), testing::ExitedWithCode(0), "^" + ownHome + "/.local/share/calmvex$");
    }
}

}  // namespace
