#pragma once

#include <array>
#include <span>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

/// Takes components through their life: created, enabled, first run, updated, disabled, destroyed.
/// For the engine's own use.
class Lifecycle : public Service {
public:
    enum Update { PhysicsStep, FrameUpdate, LateUpdate, UpdateCount };

    /// Brings objects that were built dormant to life: all are created, then all are enabled.
    void wake(std::span<SceneObject* const> objects);
    /// Follows a change of an object's active flag or parent, or of a component's enabled flag.
    void refresh(SceneObject& object);
    void refresh(Component& component);

    void makeFirstRuns();
    void run(Update update);

    void markForDestruction(SceneObject& object);
    void markForDestruction(Component& component);
    void destroyMarked();

private:
    using Components = std::vector<Ref<Component>>;

    void spreadActivity(SceneObject& object, Components& affected);
    void refreshAll(const Components& components);
    void create(Component& component);
    static void endDormancy(SceneObject& object);
    void doomTree(SceneObject& object);
    static void shutDown(Component& component);
    static void release(const std::vector<Ref<SceneObject>>& objects, const Components& components);

    std::array<std::vector<Component*>, UpdateCount> updated_;
    Components awaitingFirstRun_;
    std::vector<Ref<SceneObject>> markedObjects_;
    Components markedComponents_;
};

}  // namespace engine
