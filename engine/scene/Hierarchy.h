#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

/// Owns the scene objects and knows which scene each belongs to. For the engine's own use.
class Hierarchy : public Service {
public:
    static constexpr int kPersistent = -1;

    /// The scene that new top objects join.
    int activeScene = 0;

    /// Nothing in or below the new object is created until `Lifecycle::wake`.
    SceneObject& createDormant(std::string name, SceneObject* parent);
    /// Frees `object` with everything below it.
    void erase(SceneObject& object);
    void move(SceneObject& object, SceneObject* parent, bool keepWorldPose);
    /// The list that `object` is in: its parent's children, or the top objects.
    std::vector<SceneObject*>& siblingsOf(const SceneObject& object);

    const std::vector<SceneObject*>& roots() const { return roots_; }
    int objectCount() const { return static_cast<int>(objects_.size()); }
    static int sceneOf(const SceneObject& object);

private:
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
};

}  // namespace engine
