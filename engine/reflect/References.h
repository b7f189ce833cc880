#pragma once

#include "engine/reflect/TypeInfo.h"

namespace engine {

/// The object that `path`, written in `node`, leads to. Throws `DataError` when there is none, except for a path that
/// leaves a template which is checked on its own.
SceneObject* resolvePath(std::string_view path, const Node& node, const ReadContext& context);

/// These two throw `DataError` when there is none.
const TypeInfo& componentTypeNamed(std::string_view name, const Node& node);
Component& componentOn(const SceneObject& object, const TypeInfo& type, const Node& node);

}  // namespace engine
