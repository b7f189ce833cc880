/*
 * Turns a bare name into a picture by trying a fixed list of paths. The file found is read once to
 * test its contents, so bad data throws `DataError` at load; the result keeps just the path.
 */
#include "engine/ui/graphics/Picture.h"

#include "engine/reflect/Asset.h"
#include "engine/storage/Files.h"
#include "engine/ui/graphics/PictureCheck.h"

namespace engine {
namespace {

/// Refused here, it is told at the line that names it, as a missing one is.
std::shared_ptr<Picture> checked(const std::filesystem::path& file) {
    auto picture = std::make_shared<Picture>(file);
    const NeededFile read = readNeededFile(file);
    if (!read.contents) throw DataError(read.whyUnreadable);
    const std::optional<std::string> why = undecodable(*read.contents, picture->isVector());
    if (why) throw DataError(fmt::format("{} cannot be drawn: {}", file.string(), *why));
    return picture;
}

}  // namespace

std::shared_ptr<Picture> Picture::load(const std::string& name) {
    const std::string picture = "pictures/" + name;
    // The first file that exists wins, so an icon hides a picture of the same name.
    for (const std::string& path : {"icons/" + name + ".svg", picture + ".png", picture + ".jpg", picture + ".svg"}) {
        if (std::filesystem::is_regular_file(assetPath(path))) return checked(assetPath(path));
    }
    throw DataError("there is no icon or picture named '" + name + "'");
}

}  // namespace engine
