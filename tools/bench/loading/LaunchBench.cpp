// The player's own program, timed from outside by the lines of its log.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "tools/bench/Benchmark.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

/// The program beside this one, from its launch until this goes.
class RunningGame {
public:
    RunningGame(const fs::path& saves, const fs::path& shaderCache) {
        int ends[2];
        process_ = pipe(ends) == 0 ? fork() : -1;
        if (process_ < 0) fatal("The game could not be started");
        // In the child this call never returns: it either becomes the game or exits.
        if (process_ == 0) becomeGame(ends[1], saves, shaderCache);
        // The parent must give up its copy of the writing end. While it held one, read would never
        // see the end of the log, and readMore would block for good once the game had gone.
        close(ends[1]);
        log_ = ends[0];
    }

    ~RunningGame() {
        // The log is read to its end after the signal, so that a game that still writes as it
        // quits cannot block on a full pipe. The wait then makes sure that the process is gone
        // before the next launch uses the same folders.
        kill(process_, SIGTERM);
        while (readMore()) continue;
        waitpid(process_, nullptr, 0);
        close(log_);
    }

    void waitUntilShowing(std::string_view scene) {
        // The whole log so far is searched, since a line may arrive in pieces. The line break in
        // the pattern keeps a scene from matching a longer name that begins with its own.
        while (said_.find(fmt::format("Showing {}\n", scene)) == std::string::npos) {
            if (!readMore()) fatal("The game never showed {}: {}", scene, said_);
        }
    }

private:
    [[noreturn]] static void becomeGame(int log, const fs::path& saves, const fs::path& shaderCache) {
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("calmvex");
        // The last argument of 0 leaves a video driver that the caller has already chosen.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("XDG_CACHE_HOME", shaderCache.c_str(), 1);
        dup2(log, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--verbose", "--data-dir", saves.c_str(), nullptr);
        // Reached only when execl fails. Unlike exit, _exit does not run the exit handlers or
        // flush the buffers that the child copied from the benchmark.
        _exit(EXIT_FAILURE);
    }

    bool readMore() {
        char block[BUFSIZ];
        const ssize_t count = read(log_, block, sizeof block);
        if (count > 0) said_.append(block, count);
        return count > 0;
    }

    pid_t process_ = 0;
    int log_ = -1;
    std::string said_;
};

/// A machine with no saves and no compiled shaders, until the game has run on it.
struct Machine {
    double secondsToShow(std::string_view scene) const {
        // Declared outside the timed call, so that ending the game is not part of the time.
        std::optional<RunningGame> game;
        return clockSeconds([&] { game.emplace(saves.path(), shaderCache.path()).waitUntilShowing(scene); });
    }

    ScratchFolder saves;
    ScratchFolder shaderCache;
};

double laterLaunchSeconds(const Machine& machine, std::string_view scene) {
    // The first launch goes unmeasured: it leaves its saves and shader cache in the machine's
    // folders for the launches that count.
    machine.secondsToShow(scene);
    return median([&] { return machine.secondsToShow(scene); });
}

const Benchmark kFirstFrame("first_frame_s", [] {
    report("first_frame_s", laterLaunchSeconds({}, "Boot"));
    // A new machine for each launch, so that every sample starts with both folders empty.
    report("first_frame_uncached_s", median([] { return Machine().secondsToShow("Boot"); }));
});

const Benchmark kMainMenu("main_menu_s", [] {
    const Machine machine;
    replaceFile(machine.saves.path() / KeyValueStore::kFileName, Json().set("IsFirsttime", 1).dump());
    report("main_menu_s", laterLaunchSeconds(machine, "CalmvexMainMenu"));
});

}  // namespace
}  // namespace bench
