/*
 * Builds objects from data, either to use them or only to see that they can be built, and lists
 * the asset files to go through. Both ways start from dormant objects: buildObjects() then wakes
 * them, whereas the checks erase them again, so no onCreate runs.
 */
#include "engine/scene/DataCheck.h"

#include "engine/reflect/Asset.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/loading/Builder.h"

namespace engine {
namespace {

void buildAndDiscard(std::span<const ObjectPlan> plans, Surroundings surroundings) {
    // Erased directly and not marked for destruction: components that were never created have no
    // onDisable or onDestroy to run.
    for (SceneObject* root : buildDormant(plans, nullptr, surroundings)) service<Hierarchy>().erase(*root);
}

}  // namespace

std::vector<Ref<SceneObject>> buildObjects(const Node& objects) {
    const std::vector<SceneObject*> roots = buildDormant(planObjects(objects).children);
    std::vector<Ref<SceneObject>> built(roots.begin(), roots.end());
    service<Lifecycle>().wake(roots);
    return built;
}

std::vector<std::string> assetNames(std::string_view folder) {
    std::vector<std::string> names;
    for (std::filesystem::path file : assetFiles(folder)) {
        // The path is a copy because replace_extension() changes it in place: "ui/button.yaml"
        // becomes "ui/button".
        if (file.extension() == ".yaml") names.push_back(file.replace_extension());
    }
    return names;
}

std::vector<std::string> assetFiles(std::string_view folder) {
    const std::filesystem::path top = assetPath(folder);
    std::vector<std::string> files;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& file : std::filesystem::recursive_directory_iterator(top, missing)) {
        if (!file.is_directory()) files.push_back(file.path().lexically_relative(top));
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

void checkScene(const std::string& name) {
    buildAndDiscard(planScene(name).children, Surroundings::Present);
}

void checkTemplate(const std::string& name) {
    // One that needs parameters is checked wherever it is used.
    if (hasRequiredParameters(name)) return;
    const ObjectPlan plan = planTemplate(name);
    buildAndDiscard({&plan, 1}, Surroundings::Absent);
}

}  // namespace engine
