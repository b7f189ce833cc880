#pragma once

#include <optional>

#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct ObjectPlan;

/// An object tree in data/templates, from which copies are made while the game runs.
class Template {
public:
    static std::shared_ptr<Template> load(const std::string& name);
    const ObjectPlan& plan();

private:
    std::string name_;
    std::shared_ptr<const ObjectPlan> plan_;
};

/// Where a copy goes. What is left out stays as in the original, relative to the parent.
struct Placement {
    Ref<SceneObject> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Both place the copy first and then create its components, if it is active.
SceneObject& instantiate(const Asset<Template>& original, const Placement& placement = {});
/// Copies the registered fields. References into the original lead into the copy; the others are kept.
SceneObject& instantiate(const SceneObject& original, const Placement& placement = {});

}  // namespace engine
