/*
 * Checks how files are read at the edges: a pipe must be refused without being opened, and a
 * regular file is read up to a size limit. The first test asks the kernel, through inotify,
 * whether an open took place; the second grows a file to the limit and one byte past it.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "engine/storage/ScratchFolder.h"
#include "tests/support/Watchdog.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

/// Whether `path` is opened while `act` runs, as the system tells its watchers.
bool opensIt(const fs::path& path, const std::function<void()>& act) {
    // Without IN_NONBLOCK the read below would wait for ever when nothing was opened; now it fails
    // at once and gives false.
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watcher, 0);
    EXPECT_GE(inotify_add_watch(watcher, path.c_str(), IN_OPEN), 0);
    act();
    // Room for one event with the longest possible name, and one is enough.
    char event[sizeof(inotify_event) + NAME_MAX + 1];
    const bool opened = read(watcher, event, sizeof event) > 0;
    close(watcher);
    return opened;
}

TEST(ReadingTest, APipeIsToldOfWithoutBeingOpenedSinceOpeningOneMayActOnIt) {
    const Watchdog watchdog;
    const ScratchFolder scratch;
    const fs::path pipe = scratch.path() / "prefs.json", file = scratch.path() / "PP_0.dat";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    ASSERT_TRUE(replaceFile(file, "{}"));

    EXPECT_FALSE(opensIt(pipe, [&] { EXPECT_EQ(whyUnreadable(pipe), pipe.string() + " is not a regular file"); }));
    EXPECT_FALSE(opensIt(pipe, [&] { EXPECT_EQ(readFile(pipe), std::nullopt); }));
    // The control case: a regular file has to trigger the watch, or the two results above prove
    // nothing.
    EXPECT_TRUE(opensIt(file, [&] { EXPECT_EQ(whyUnreadable(file), std::nullopt); })) << "the watch sees nothing";
}

TEST(ReadingTest, AFileIsReadUpToTheBoundAndRefusedPastIt) {
    const ScratchFolder scratch;
    const fs::path file = scratch.path() / "water.glsl";
    ASSERT_TRUE(replaceFile(file, ""));
    fs::resize_file(file, kLargestReadFile);
    EXPECT_EQ(readFile(file).value_or("").size(), kLargestReadFile);
    EXPECT_EQ(whyUnreadable(file), std::nullopt);

    fs::resize_file(file, kLargestReadFile + 1);
    EXPECT_FALSE(readFile(file).has_value()) << "its contents are not to be held whole";
    const std::string why = readNeededFile(file).whyUnreadable;
    EXPECT_EQ(why, file.string() + " is larger than 64 MB");
    EXPECT_EQ(whyUnreadable(file), why);
}

}  // namespace
