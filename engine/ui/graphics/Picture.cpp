#include "engine/ui/graphics/Picture.h"

#include "engine/reflect/Asset.h"

namespace engine {

std::shared_ptr<Picture> Picture::load(const std::string& name) {
    const std::string picture = "pictures/" + name;
    for (const std::string& path : {"icons/" + name + ".svg", picture + ".png", picture + ".jpg", picture + ".svg"}) {
        if (std::filesystem::is_regular_file(assetPath(path))) return std::make_shared<Picture>(assetPath(path));
    }
    throw DataError("there is no icon or picture named '" + name + "'");
}

}  // namespace engine
