#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Node.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Builds the objects that `objects` lists, as a scene file would, in the active scene. Returns the top ones.
std::vector<Ref<SceneObject>> buildObjects(const Node& objects);

/// The names of the YAML files under data/`folder`, sorted, such as "ui/button".
std::vector<std::string> assetNames(std::string_view folder);
/// The files under data/`folder`, sorted, such as "menu/club.jpg". All that are not folders, so that the check refuses
/// a pipe or a device where a file should be, as the game would.
std::vector<std::string> assetFiles(std::string_view folder);

/// Builds a scene or template without creating its components, and throws `DataError` if it is wrong.
void checkScene(const std::string& name);
void checkTemplate(const std::string& name);

}  // namespace engine
