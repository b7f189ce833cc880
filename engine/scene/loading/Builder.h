#pragma once

#include <span>

#include "engine/scene/SceneObject.h"
#include "engine/scene/loading/ObjectPlan.h"

namespace engine {

/// A template that is checked on its own cannot find what lies outside it.
enum class Surroundings { Present, Absent };

/// Makes the objects, then sets their fields and checks them. Nothing in them is created until they are woken.
/// On wrong data it throws `DataError` and leaves nothing behind.
std::vector<SceneObject*> buildDormant(std::span<const ObjectPlan> plans, SceneObject* parent = nullptr,
                                       Surroundings surroundings = Surroundings::Present);

}  // namespace engine
