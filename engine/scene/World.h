#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Random.h"

namespace engine {

/// The points of a frame at which the engine's services do their work, in order.
enum class Phase {
    Input,
    BackgroundResults,
    Interface,
    /// In each physics step, before and after the components' own.
    BeforeStep,
    Simulation,
    /// After the frame's physics steps, before the components' update.
    Interpolation,
    /// After delayed calls and routines.
    Animation,
    /// After the late update and the destruction of marked objects.
    Settle,
    Draw,
    Count
};

/// State of which a world has one, made when `service<T>()` first asks for it. It outlives every scene object.
class Service : public Tracked {};

struct WorldOptions {
    /// The game's data folder.
    std::filesystem::path assets;
    /// Where this player's saves are kept.
    std::filesystem::path userFolder;
    std::uint64_t seed = 1;
    /// See `calendarTime`. The default is noon on 1 January 2026.
    std::int64_t calendarStart = 1'767'268'800;
};

/// Everything that runs: objects, clocks and services. One exists at a time, and `world()` finds it.
class World {
public:
    explicit World(WorldOptions options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void runFrame(float realSeconds);
    bool isInFrame() const { return inFrame_; }
    const WorldOptions& options() const { return options_; }
    Event<>& on(Phase phase) { return phases_[static_cast<int>(phase)]; }
    Random& random() { return random_; }

    template <class T>
    T& service() {
        static const std::size_t index = nextServiceIndex();
        if (index >= services_.size() || !services_[index]) adopt(index, std::make_unique<T>());
        return static_cast<T&>(*services_[index]);
    }

private:
    static std::size_t nextServiceIndex();
    void adopt(std::size_t index, std::unique_ptr<Service> service);
    void runPhysicsSteps();

    WorldOptions options_;
    Random random_;
    bool inFrame_ = false;
    Event<> phases_[static_cast<int>(Phase::Count)];
    std::vector<std::unique_ptr<Service>> services_;
    std::vector<std::size_t> serviceOrder_;
};

World& world();
/// There is none before the first world is made, nor once it has ended.
bool worldExists();

template <class T>
T& service() {
    return world().service<T>();
}

/// The generator for game rules. Whatever only shows (particles, shakes) keeps a `Random` of its own.
inline Random& rng() {
    return world().random();
}

/// The components of one kind that are live, in the order they became so. They enter and leave it themselves.
template <class T>
class LiveList : public Service {
public:
    static void enter(T& item) { service<LiveList>().items_.push_back(&item); }
    static void leave(T& item) { std::erase(service<LiveList>().items_, &item); }
    static const std::vector<T*>& all() { return service<LiveList>().items_; }

private:
    std::vector<T*> items_;
};

}  // namespace engine
