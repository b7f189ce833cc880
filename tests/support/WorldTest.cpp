/*
 * Holds the one world of a test and collects its log. The log sink is set before the first world
 * begins and taken away after the last has ended, so errors during start-up and shutdown fail the
 * test too. The building, lookup and frame helpers work on the current world, so references to its
 * objects must not be used after a restart.
 */
#include "tests/support/WorldTest.h"

#include <fstream>

#include "engine/base/Paths.h"
#include "engine/platform/Background.h"
#include "engine/scene/DataCheck.h"
#include "engine/storage/Files.h"

namespace fs = std::filesystem;

void TempFolder::write(const std::string& relativePath, const std::string& text) const {
    const fs::path file = path() / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string TempFolder::read(const std::string& relativePath) const {
    return readFile(path() / relativePath).value_or("");
}

WorldTest::WorldTest() : assets_(shippedAssets()) {
    previousSink_ = setLogSink([this](LogLevel level, std::string_view line) {
        log_.emplace_back(line);
        const auto isInLine = [line](const std::string& text) { return line.find(text) != std::string_view::npos; };
        // An expected text has to be registered before its error is logged, as each line is judged
        // on arrival.
        if (level == LogLevel::Error && std::ranges::none_of(expectedErrors_, isInLine)) ADD_FAILURE() << line;
    });
    restart();
}

WorldTest::~WorldTest() {
    world_.reset();
    setLogSink(previousSink_);
}

void WorldTest::restart(std::uint64_t seed) {
    world_.reset();
    world_.emplace(WorldOptions{.assets = assets_, .userFolder = userFolder.path(), .seed = seed});
}

void WorldTest::useAssets(const std::vector<std::pair<std::string, std::string>>& files) {
    // The world ends first, because the next line destroys the asset folder of any earlier call.
    world_.reset();
    assets_ = ownAssets_.emplace().path();
    fs::copy(shippedAssets(), assets_, fs::copy_options::recursive);
    for (const auto& [path, text] : files) ownAssets_->write(path, text);
    restart();
}

SceneObject& WorldTest::build(const std::string& yaml) {
    return *buildObjects(parseYaml(yaml, "test")).at(0);
}

std::string WorldTest::buildError(const std::string& yaml) {
    try {
        build(yaml);
    } catch (const DataError& error) {
        return error.what();
    }
    return {};
}

SceneObject& WorldTest::at(const std::string& path) {
    const std::size_t slash = path.find('/');
    for (SceneObject* root : rootObjects()) {
        if (root->name != path.substr(0, slash)) continue;
        if (slash == std::string::npos) return *root;
        // When this root has no such child, the search goes on to later roots of the same name.
        if (const Ref<SceneObject> found = root->find(path.substr(slash + 1))) return *found;
    }
    throw std::runtime_error("there is no object " + path);
}

void WorldTest::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        world().runFrame(kFrame);
        // Background work is finished between frames, so that the outcome does not hang on the
        // machine's speed.
        service<Background>().wait();
    }
}

void WorldTest::run(float realSeconds) {
    // Rounding keeps a quotient just under a whole number from losing a frame: 0.7 seconds is 42
    // frames.
    frames(static_cast<int>(std::lround(realSeconds / kFrame)));
}

bool WorldTest::runUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is tested before the first frame and once after each, ahead of the deadline.
    // It may therefore do work of its own, such as advancing a step.
    for (const double deadline = realTime() + realSeconds; !condition(); frames()) {
        if (realTime() >= deadline) return false;
    }
    return true;
}

int WorldTest::logged(std::string_view text) const {
    // The log is kept across restarts, so lines from earlier worlds count as well.
    return static_cast<int>(
        std::ranges::count_if(log_, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}
