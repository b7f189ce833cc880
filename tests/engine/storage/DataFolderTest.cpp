/*
 * Checks which folders DataFolder agrees to hold and the exact words of each refusal. Most cases
 * go through refusal(), which holds the folder for a moment and turns a StorageError into text.
 * Two things need a second process: a rival that keeps the folder, and a user whose rights are
 * limited, since root passes permission checks. Those children report to the parent over a pipe,
 * and the parent reaps them before it goes on.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/ScratchFolder.h"
#include "tests/support/Watchdog.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kOpenToAll = fs::perms::all;
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
/// Others may enter it and read, as they must to reach a folder in it.
constexpr fs::perms kOwnFolder = kReadOnly | fs::perms::owner_write;
// Files can be made and reached by name here, but the folder cannot be listed.
constexpr fs::perms kWriteOnly = fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                                 fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec;

/// Empty when the folder could be held.
std::string refusal(const fs::path& folder) {
    try {
        // Held only until the return, so asking does not keep the folder from whoever asks next.
        const DataFolder held(folder);
        return "";
    } catch (const StorageError& error) {
        return error.what();
    }
}

std::string inUse(const fs::path& folder) {
    return fmt::format("The data folder {} is in use by another copy of the game", folder.string());
}

bool becomeNobody() {
    const passwd* nobody = getpwnam("nobody");
    // The order matters: changing the groups needs root's rights, which setuid gives up for good.
    // That is why only a forked child calls this.
    return nobody && setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
}

/// The refusal as a user who is not root, who may read and write anywhere: root's child asks as nobody.
std::string refusalToAnotherUser(const fs::path& folder) {
    int said[2];
    EXPECT_EQ(pipe(said), 0);
    const pid_t asker = fork();
    if (asker == 0) {
        const Watchdog watchdog;  // the parent's alarm is not the child's
        // A child that is not root already asks as itself. If the switch of user fails, the text
        // sent back matches no expected refusal, so the test fails instead of passing with root's
        // rights.
        const std::string text = geteuid() != 0 || becomeNobody() ? refusal(folder) : "nobody is not a user here";
        std::ignore = write(said[1], text.data(), text.size());
        // Ends the child without the exit handlers and buffered output it copied from the test
        // program.
        _exit(0);
    }
    // The read loop ends only when no process has the write end open, the parent included.
    close(said[1]);
    std::string text;
    char block[256];
    // A text longer than the block arrives in several pieces; zero or an error ends the loop.
    for (ssize_t count = 0; (count = read(said[0], block, sizeof block)) > 0;) text.append(block, count);
    close(said[0]);
    waitpid(asker, nullptr, 0);
    return text;
}

/// A second process that holds `folder` until it is killed.
pid_t startHolder(const fs::path& folder) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const DataFolder held(folder);
        std::ignore = write(ready[1], "!", 1);
        for (;;) pause();
    }
    close(ready[1]);
    char said = 0;
    // Waits for the byte the child writes once it holds the folder, so a caller can rely on the
    // folder being taken when this returns. The caller has to kill and reap the process.
    EXPECT_EQ(read(ready[0], &said, 1), 1);
    close(ready[0]);
    return holder;
}

TEST(DataFolderTest, OneProgramAtATimeAndOneThatWasKilledKeepsNobodyOut) {
    const ScratchFolder scratch;
    const fs::path folder = scratch.path() / "new folder";
    {
        const DataFolder first(folder);
        EXPECT_EQ(refusal(folder), inUse(folder));
    }
    EXPECT_EQ(refusal(folder), "") << "the first let go of it";

    const pid_t holder = startHolder(folder);
    ASSERT_TRUE(replaceFile(folder / "prefs.json", "{}"));
    // The listing is copied into a vector first, because removing files during the iteration
    // leaves it open what the iterator still sees.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(folder), {})) fs::remove(file);
    EXPECT_EQ(refusal(folder), inUse(folder)) << "a tidy-up of its files let it go";
    // SIGKILL lets no destructor run, so the hold has to end with the process itself. The waitpid
    // makes sure that it has ended before the folder is asked for again.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(refusal(folder), "");
}

TEST(DataFolderTest, AFolderThatCannotBeMadeIsRefusedWithItsWholeNameAndTheReason) {
    const ScratchFolder scratch;
    const fs::path file = scratch.path() / "file";
    const fs::path link = scratch.path() / "link";
    ASSERT_TRUE(replaceFile(file, "in the way"));
    // The link's target is relative and missing. The refusal names it in full, resolved against
    // the folder of the link.
    fs::create_directory_symlink("gone", link);
    const std::string inTheWay = "cannot be made: Not a directory";
    const std::string leadsNowhere = fmt::format("cannot be made: {} is a link to {}, which leads nowhere",
                                                 link.string(), (scratch.path() / "gone").string());
    const struct {
        fs::path given;
        fs::path named;
        std::string reason;
    } cases[] = {{file, file, inTheWay},
                 {file / "calmvex", file / "calmvex", inTheWay},
                 {"file/calmvex", file / "calmvex", inTheWay},
                 {link, link, leadsNowhere},
                 {"link/calmvex", link / "calmvex", leadsNowhere}};
    const fs::path started = fs::current_path();
    // The cases given as relative paths are resolved from here, and their refusals must still name
    // the absolute path.
    fs::current_path(scratch.path());
    for (const auto& [given, named, reason] : cases) {
        EXPECT_EQ(refusal(given), fmt::format("The data folder {} {}", named.string(), reason)) << given;
    }
    fs::current_path(started);
}

TEST(DataFolderTest, AFolderThatCannotBeWrittenOrReadIsRefused) {
    const ScratchFolder scratch;
    fs::permissions(scratch.path(), kOwnFolder);
    for (const auto& [name, access, reason] :
         {std::tuple{"read only", kReadOnly, "written"}, {"no list", kWriteOnly, "read"}}) {
        const fs::path folder = scratch.path() / name;
        fs::create_directory(folder);
        fs::permissions(folder, access);
        EXPECT_EQ(refusalToAnotherUser(folder),
                  fmt::format("The data folder {} cannot be {}: Permission denied", folder.string(), reason));
        // Gives the rights back, so that the folder can be listed and emptied later even by a user
        // who is not root.
        fs::permissions(folder, kOpenToAll);
    }
}

TEST(DataFolderTest, ASaveThatCannotBeReadIsRefusedAndLeftWhereItIs) {
    // Opening a pipe that has no writer blocks, so a check that opened the save would hang here.
    const Watchdog watchdog;
    const ScratchFolder scratch;
    fs::permissions(scratch.path(), kOwnFolder);
    const fs::path folder = scratch.path() / "saves";
    const auto unreadable = [](const fs::path& file) {
        ASSERT_TRUE(replaceFile(file, "{}"));
        fs::permissions(file, fs::perms::none);
    };
    const auto pipe = [](const fs::path& file) {
        // Others get the right to read it, so the refusal has to come from the kind of file and
        // not from its permissions.
        ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH), 0);
    };
    const auto folderOf = [](const fs::path& file) { fs::create_directory(file); };
    const struct {
        // An empty reason means that the folder is accepted: inbox.txt is as unreadable as the
        // first prefs.json, but it does not count as a save.
        std::string name;
        std::function<void(const fs::path&)> make;
        std::string reason;
    } cases[] = {{"prefs.json", unreadable, "cannot be read: Permission denied"},
                 {"prefs.json", pipe, "is not a regular file"},
                 {"PP_0.damaged1.dat", folderOf, "is not a regular file"},
                 {"inbox.txt", unreadable, ""}};
    for (const auto& [name, make, reason] : cases) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        fs::permissions(folder, kOpenToAll);
        make(folder / name);
        const fs::file_type type = fs::symlink_status(folder / name).type();
        const std::string refused = refusalToAnotherUser(folder);
        EXPECT_EQ(refused, reason.empty() ? "" : fmt::format("The save {} {}", (folder / name).string(), reason));
        EXPECT_EQ(fs::symlink_status(folder / name).type(), type);
        // One entry means that nothing was set aside and that the attempt left no file of its own.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << name << " is not alone in its folder";
    }
}

}  // namespace
