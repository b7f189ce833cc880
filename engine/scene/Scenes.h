#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

struct ObjectPlan;

enum class LoadMode { Replace, Additive };

/// A scene on its way in.
class SceneLoad {
public:
    /// While this is false, the load holds at a progress of 0.9.
    bool allowActivation = true;

    float progress() const { return progress_; }
    bool isDone() const { return progress_ >= 1; }

private:
    friend class Scenes;

    std::string name_;
    LoadMode mode_ = LoadMode::Replace;
    bool inBackground_ = false;
    float progress_ = 0;
    std::shared_ptr<const ObjectPlan> plan_;
};

/// Loads the files of data/scenes, by name or by their index in data/settings/scenes.yaml.
/// Scenes change only between frames, so a load waits for the next such gap, unless the world is still empty.
class Scenes : public Service {
public:
    /// Raised with the scene's name once its objects are created, before their first runs.
    Event<std::string> loaded;
    Event<std::string> unloaded;

    void load(const std::string& name, LoadMode mode = LoadMode::Replace);
    void load(int index, LoadMode mode = LoadMode::Replace) { load(nameAt(index), mode); }
    std::shared_ptr<SceneLoad> loadInBackground(const std::string& name, LoadMode mode = LoadMode::Replace);
    std::shared_ptr<SceneLoad> loadInBackground(int index, LoadMode mode = LoadMode::Replace) {
        return loadInBackground(nameAt(index), mode);
    }
    /// Destroys the objects of a scene that was loaded beside another.
    void unload(const std::string& name);

    bool isLoaded(const std::string& name) const;
    /// The scene that new objects join.
    void setActive(const std::string& name);
    const std::string& activeName() const { return activeName_; }
    /// -1 for a scene outside the build order.
    int activeIndex() const;
    const std::vector<std::string>& buildOrder() const;
    /// Throws `DataError` for an index outside the build order.
    const std::string& nameAt(int index) const;
    /// Game seconds since the active scene was loaded.
    double timeSinceLoad() const;

private:
    friend class World;
    struct Loaded {
        std::string name;
        int id;
    };

    std::shared_ptr<SceneLoad> request(const std::string& name, LoadMode mode, bool inBackground);
    void prepareBackgroundLoads();
    void activateReadyLoads();
    void activate(SceneLoad& load);
    void unloadAll();

    std::deque<std::shared_ptr<SceneLoad>> pending_;
    std::vector<Loaded> loaded_;
    std::string activeName_;
    int lastId_ = 0;
    double loadTime_ = 0;
};

inline Scenes& scenes() {
    return service<Scenes>();
}

}  // namespace engine
