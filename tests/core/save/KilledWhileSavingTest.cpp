/*
 * Kills a process at random moments while it saves, then checks that each save holds a whole old
 * or a whole new text. A forked copy of the test writes numbered editions to five names in turn
 * and reports each number through a pipe. The parent kills it, starts the game afresh on the same
 * folder and compares what is stored with the editions that the last number allows. The numbering
 * runs on from kill to kill, which is what makes the expected texts computable.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/save/SaveManager.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/WorldTest.h"

using namespace QX::Generics;

namespace {

constexpr int kKills = 200;
constexpr int kLongestLifeMicroseconds = 20'000;
const std::string kInTheStore = "Text";
const std::vector<std::string> kSaves = {"PP_0", "TL_0", "AM", "GP", kInTheStore};

/// Several blocks long, and of another length than the edition before it.
std::string textOf(int edition) {
    std::string text;
    // Edition 8 repeats "8_" 2000 + 1 * 1000 = 3000 times, while edition 3, which it replaces, has
    // 5000 repeats. A mixture of the two cannot pass for either.
    for (int i = 0; i < 2000 + edition % 7 * 1000; ++i) text += fmt::format("{}_", edition);
    return text;
}

class KilledWhileSavingTest : public WorldTest {
protected:
    void launch() {
        restart();
        build("- SaveManager: {}");
        prefs();
    }

    static void save(const std::string& name, int edition) {
        // One name goes to the key-value store and the others to files of their own; the switch
        // must be set before each save or load.
        the<SaveManager>().WhichDataType = name == kInTheStore;
        the<SaveManager>().saveDAT(textOf(edition), name);
    }

    static std::string stored(const std::string& name) {
        the<SaveManager>().WhichDataType = name == kInTheStore;
        return the<SaveManager>().LoadDAT(name);
    }

    /// A second process makes the saves in turn, from save number `first` on. Returns the one that it was killed in.
    int killASaver(int first) {
        int progress[2];
        EXPECT_EQ(pipe(progress), 0);
        const pid_t saver = fork();
        if (saver < 0) fatal("there is no second process");
        // In the parent the condition is false at once; in the child it stays true, so only a kill
        // or a failed write ends it.
        for (int number = first; saver == 0; ++number) {
            // The number goes out before its save starts, so the last one received belongs to the
            // save that the kill may have cut. _exit leaves without running the exit handlers
            // copied from the parent.
            if (write(progress[1], &number, sizeof number) < 0) _exit(EXIT_FAILURE);
            save(kSaves[number % countOf(kSaves)], number);
        }
        // While the parent held a writing end, the reads below would never see the end of the
        // pipe.
        close(progress[1]);
        int last = first;
        // Blocks until the child reports its first save, so that the random wait is not spent on
        // its start.
        EXPECT_GT(read(progress[0], &last, sizeof last), 0);
        usleep(moments_.range(0, kLongestLifeMicroseconds));
        kill(saver, SIGKILL);
        // The child is gone after this, but its later numbers may still lie in the pipe and are
        // read to find the newest.
        waitpid(saver, nullptr, 0);
        while (read(progress[0], &last, sizeof last) > 0) continue;
        close(progress[0]);
        return last;
    }

    // Counts files beyond the five expected, the store's own being one of them; a surplus is a
    // write left unfinished.
    int strayFiles() const {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(userFolder.path()), {})) -
               countOf(kSaves);
    }

private:
    Random moments_{1};
};

TEST_F(KilledWhileSavingTest, EachFileIsWhollyOldOrWhollyNewAndNothingIsLeftLyingAbout) {
    launch();
    int next = 0;
    // All names must exist before the first kill, since an older edition is expected for each.
    for (const std::string& name : kSaves) save(name, next++);
    int caughtWriting = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        next = killASaver(next);
        // Has to be counted before launch(), which clears such leftovers away.
        caughtWriting += strayFiles();
        launch();
        ASSERT_EQ(strayFiles(), 0);
        // If the kill fell in save 12, editions 7 to 11 are checked. Number 7 shares its name with
        // 12, so that one may hold either text; the other four must be untouched.
        for (int number = next - countOf(kSaves); number < next; ++number) {
            const std::string& name = kSaves[number % countOf(kSaves)];
            const bool wasBeingReplaced = number + countOf(kSaves) == next;
            ASSERT_TRUE(stored(name) == textOf(number) || (wasBeingReplaced && stored(name) == textOf(next))) << name;
        }
    }
    RecordProperty("caughtWriting", caughtWriting);
    // Without a single leftover the kills would have missed every write and the test would have
    // shown nothing.
    EXPECT_GT(caughtWriting, 0) << "no kill fell inside a write";
}

}  // namespace
