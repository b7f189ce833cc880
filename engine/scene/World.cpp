/*
 * Runs the frame and owns the services. runFrame raises the phases in a fixed order around the
 * physics steps and component updates, both of which are left out while the clocks are suspended.
 * Services live in slots numbered per type, and the order of their making is kept so that the
 * destructor can go through it backwards.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/scene/Clocks.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

void runUpdates() {
    Lifecycle& lifecycle = service<Lifecycle>();
    lifecycle.run(Lifecycle::FrameUpdate);
    lifecycle.makeFirstRuns();
    service<DelayedCalls>().runDue();
    service<Routines>().resumeDue();
    world().on(Phase::Animation).raise();
    lifecycle.run(Lifecycle::LateUpdate);
}

}  // namespace

World::World(WorldOptions options) : options_(std::move(options)), random_(options_.seed) {
    if (currentWorld) fatal("there is a world already");
    currentWorld = this;
}

World::~World() {
    // Roots that appear during one pass are taken by the next.
    while (!rootObjects().empty()) {
        for (SceneObject* root : rootObjects()) root->destroy();
        service<Lifecycle>().destroyMarked();
    }
    // A service was made after those it asked for while being made, so it goes before them.
    while (!serviceOrder_.empty()) {
        const std::size_t index = serviceOrder_.back();
        serviceOrder_.pop_back();
        // The slot is empty before the destructor runs. A service that is asked for again from
        // here on is made anew, joins serviceOrder_ and is taken by a later round.
        const std::unique_ptr<Service> leaving = std::move(services_[index]);
    }
    // Cleared last, because the destructors above may still call world().
    currentWorld = nullptr;
}

void World::runFrame(float realSeconds) {
    Clocks& clocks = service<Clocks>();
    inFrame_ = true;
    scenes().activateReadyLoads();
    clocks.beginFrame(realSeconds);

    on(Phase::Input).raise();
    on(Phase::BackgroundResults).raise();
    on(Phase::Interface).raise();
    if (!clocks.suspended) {
        runPhysicsSteps();
        runUpdates();
    }

    service<Lifecycle>().destroyMarked();
    on(Phase::Settle).raise();
    on(Phase::Draw).raise();
    service<Routines>().resumeAtEndOfFrame();
    scenes().activateReadyLoads();
    scenes().prepareBackgroundLoads();
    inFrame_ = false;
}

void World::runPhysicsSteps() {
    // Done even when no step is due in this frame.
    service<Lifecycle>().makeFirstRuns();
    while (service<Clocks>().takeStep()) {
        on(Phase::BeforeStep).raise();
        service<Lifecycle>().run(Lifecycle::PhysicsStep);
        on(Phase::Simulation).raise();
    }
    on(Phase::Interpolation).raise();
}

std::size_t World::nextServiceIndex() {
    static std::size_t count = 0;
    return count++;
}

void World::adopt(std::size_t index, std::unique_ptr<Service> service) {
    // Numbers are shared by all worlds: if the first type this one asks for has number 5, the list
    // grows to 6 with slots 0 to 4 empty.
    if (index >= services_.size()) services_.resize(index + 1);
    services_[index] = std::move(service);
    serviceOrder_.push_back(index);
}

World& world() {
    if (!currentWorld) fatal("there is no world");
    return *currentWorld;
}

bool worldExists() {
    return currentWorld != nullptr;
}

}  // namespace engine
