/*
 * Keeps parsed YAML files and loaded assets in a service of the world, so that each is read once
 * and then shared.
 */
#include "engine/reflect/Asset.h"

#include <map>
#include <typeindex>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct AssetStore : Service {
    // References to entries stay valid as either map grows, which the functions below rely on when
    // they return them.
    std::unordered_map<std::string, Node> files;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
};

}  // namespace

std::filesystem::path assetPath(std::string_view relativePath) {
    return world().options().assets / relativePath;
}

const Node& assetNode(std::string_view folder, std::string_view name) {
    auto& files = service<AssetStore>().files;
    const std::string path = fmt::format("{}/{}.yaml", folder, name);
    const auto found = files.find(path);
    return found != files.end() ? found->second : files.emplace(path, parseYamlFile(assetPath(path))).first->second;
}

std::shared_ptr<void>& assetSlot(const std::type_info& type, std::string_view name) {
    // Creates an empty slot on first use. If loading then throws, the slot stays empty and
    // `Asset::named` tries again next time.
    return service<AssetStore>().assets[{type, std::string(name)}];
}

}  // namespace engine
