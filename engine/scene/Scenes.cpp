/*
 * Queues requests for scenes and turns the ready ones into live objects. Activation reads the plan
 * if that is still to be done, clears the old scenes for a replacing load, builds the new objects
 * dormant, wakes them and raises `loaded`. Background loads read their plan ahead of activation
 * and can be held back by their owner. Each loaded scene gets a new id, by which its root objects
 * are found again.
 */
#include "engine/scene/Scenes.h"

#include "engine/Engine.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/loading/Builder.h"

namespace engine {
namespace {

constexpr float kReadProgress = 0.5F;
constexpr float kReadyProgress = 0.9F;

struct BuildOrder {
    static constexpr std::string_view kFolder = "settings";

    std::vector<std::string> names;
};

REGISTER(BuildOrder) {
    FIELDS(names);
}

}  // namespace

void Scenes::load(const std::string& name, LoadMode mode) {
    // Of two scenes asked for at once, the first would never be seen.
    if (mode == LoadMode::Replace) {
        std::erase_if(pending_,
                      [](const auto& load) { return !load->inBackground_ && load->mode_ == LoadMode::Replace; });
    }
    request(name, mode, false);
    // With no objects and no frame under way there is nothing to disturb, so the scene is
    // activated before this returns.
    if (!world().isInFrame() && rootObjects().empty()) activateReadyLoads();
}

std::shared_ptr<SceneLoad> Scenes::loadInBackground(const std::string& name, LoadMode mode) {
    return request(name, mode, true);
}

std::shared_ptr<SceneLoad> Scenes::request(const std::string& name, LoadMode mode, bool inBackground) {
    const auto& load = pending_.emplace_back(std::make_shared<SceneLoad>());
    load->name_ = name;
    load->mode_ = mode;
    load->inBackground_ = inBackground;
    // A foreground load counts as ready from the start; its plan is read in activate().
    load->progress_ = inBackground ? 0 : kReadyProgress;
    return load;
}

// The work is spread over frames rather than threads, so that a run repeats exactly.
void Scenes::prepareBackgroundLoads() {
    for (const auto& load : pending_) {
        if (!load->inBackground_) continue;
        // Progress is set before the plan is read, so a load needs two calls: the first reports
        // 0.5 and reads, the second finds the plan and reports 0.9.
        load->progress_ = load->plan_ ? kReadyProgress : kReadProgress;
        if (!load->plan_) load->plan_ = std::make_shared<ObjectPlan>(planScene(load->name_));
    }
}

void Scenes::activateReadyLoads() {
    const auto isReady = [](const auto& load) { return load->progress_ >= kReadyProgress && load->allowActivation; };
    // The search starts afresh after each activation, because code run by it may request further
    // loads and so invalidate iterators into the queue.
    for (auto ready = std::ranges::find_if(pending_, isReady); ready != pending_.end();
         ready = std::ranges::find_if(pending_, isReady)) {
        const std::shared_ptr<SceneLoad> load = std::move(*ready);
        // Loads that were asked for earlier belong to the scene that is being replaced.
        pending_.erase(load->mode_ == LoadMode::Replace ? pending_.begin() : ready, std::next(ready));
        activate(*load);
    }
}

void Scenes::activate(SceneLoad& load) {
    // Read before anything is unloaded, so an exception here leaves the current scenes in place.
    if (!load.plan_) load.plan_ = std::make_shared<ObjectPlan>(planScene(load.name_));
    if (load.mode_ == LoadMode::Replace) unloadAll();
    loaded_.push_back({load.name_, ++lastId_});
    if (load.mode_ == LoadMode::Replace) {
        setActive(load.name_);
        loadTime_ = gameTime();
    }

    int& activeScene = service<Hierarchy>().activeScene;
    // The new id is active only while the objects are built. If scene 3 is active and an additive
    // load gets id 4, the built objects join 4, but whatever their code creates on waking joins 3.
    const int previous = std::exchange(activeScene, lastId_);
    const std::vector<SceneObject*> roots = buildDormant(std::exchange(load.plan_, nullptr)->children);
    activeScene = previous;
    service<Lifecycle>().wake(roots);
    load.progress_ = 1;
    loaded.raise(load.name_);
}

void Scenes::unloadAll() {
    const auto belongsToScene = [](const SceneObject* root) {
        return Hierarchy::sceneOf(*root) != Hierarchy::kPersistent;
    };
    // What the departing objects make on their way out goes too.
    while (std::ranges::any_of(rootObjects(), belongsToScene)) {
        for (SceneObject* root : rootObjects()) {
            // Only marks the object; the removal waits for destroyMarked(), so the list is not
            // changed while it is walked.
            if (belongsToScene(root)) root->destroy();
        }
        service<Lifecycle>().destroyMarked();
    }
    // The list is emptied before the first handler runs, so handlers no longer find the departing
    // scenes loaded.
    for (const Loaded& scene : std::exchange(loaded_, {})) unloaded.raise(scene.name);
}

void Scenes::unload(const std::string& name) {
    const auto scene = std::ranges::find(loaded_, name, &Loaded::name);
    if (scene == loaded_.end()) return;
    for (SceneObject* root : rootObjects()) {
        // The objects are only marked here and go later, whereas the scene stops counting as
        // loaded at once.
        if (Hierarchy::sceneOf(*root) == scene->id) root->destroy();
    }
    // Copied because the erase ends the entry, and `name` may refer to activeName_, which
    // setActive() changes.
    const std::string leaving = scene->name;
    loaded_.erase(scene);
    if (activeName_ == leaving && !loaded_.empty()) setActive(loaded_.front().name);
    unloaded.raise(leaving);
}

bool Scenes::isLoaded(const std::string& name) const {
    return std::ranges::find(loaded_, name, &Loaded::name) != loaded_.end();
}

void Scenes::setActive(const std::string& name) {
    const auto scene = std::ranges::find(loaded_, name, &Loaded::name);
    if (scene == loaded_.end()) return;
    activeName_ = name;
    service<Hierarchy>().activeScene = scene->id;
}

int Scenes::activeIndex() const {
    return indexOf(buildOrder(), activeName_);
}

const std::vector<std::string>& Scenes::buildOrder() const {
    return Asset<BuildOrder>::named("scenes")->names;
}

const std::string& Scenes::nameAt(int index) const {
    if (!hasIndex(buildOrder(), index)) throw DataError(fmt::format("there is no scene {} in the build order", index));
    return buildOrder()[index];
}

double Scenes::timeSinceLoad() const {
    return gameTime() - loadTime_;
}

}  // namespace engine
