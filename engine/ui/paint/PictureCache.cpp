/*
 * Reads picture files, brings them to about the size they are shown at and hands out texture
 * regions, kept by the picture's address and width. `regionOf` takes its width from `widthFor`,
 * which rounds so that near sizes can share an entry, and `make` fills a missing one. Small vector
 * drawings go into the atlas and are forgotten when it clears. The others own a texture, until
 * `dropUnused` finds that they have not been asked for lately.
 */
#include "engine/ui/paint/PictureCache.h"

#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Clock.h"
#include "engine/storage/Files.h"
#include "engine/ui/graphics/Picture.h"

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kLargestInAtlas = 200;
constexpr int kWidestDrawing = 2048;
/// Drawings above this width are made in steps, so that one which grows is not drawn anew every frame.
constexpr int kWidestExact = 128;
constexpr int kWidthStep = 32;
constexpr double kKeptSeconds = 10;

/// Over the file's bytes, which are read as every file is, since opening it by its path would take a pipe or a device
/// too. Nothing for no bytes, which no decoder takes.
Stream streamOver(const std::string& data) {
    // SDL reads `data` in place, so the string must outlive the stream.
    return {data.empty() ? nullptr : SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), SDL_RWclose};
}

/// A `width` of 0 is the file's own.
Surface decode(const Picture& picture, int width) {
    const NeededFile file = readNeededFile(picture.file());
    if (!file.contents) {
        logError("{}", file.whyUnreadable);
        return {nullptr, SDL_FreeSurface};
    }
    const Stream stream = streamOver(*file.contents);
    const bool isSized = stream && picture.isVector();
    // A height of 0 keeps the drawing's proportions. Neither call closes the stream, which is left
    // to `stream`.
    const Surface loaded(isSized ? IMG_LoadSizedSVG_RW(stream.get(), width, 0) : IMG_Load_RW(stream.get(), 0),
                         SDL_FreeSurface);
    if (!loaded) logError("{} cannot be read: {}", picture.file().string(), SDL_GetError());
    // This format has its bytes in the order red, green, blue, alpha on every machine, as
    // `premultiplied` reads them.
    return {loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

/// The first whole number given as `name="..."`.
std::optional<int> attribute(std::string_view tag, std::string_view name) {
    // The space in front keeps `width` from being found inside `stroke-width`.
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t found = tag.find(opening);
    return found == tag.npos ? std::nullopt : parseInt(split(tag.substr(found + opening.size()), '"').front());
}

Vec2 measure(const Picture& picture) {
    // Drawing a large one only to learn its size would double the wait for it.
    const std::string drawing = picture.isVector() ? readFile(picture.file()).value_or("") : "";
    const std::string_view tag = std::string_view(drawing).substr(0, drawing.find('>'));
    const Vec2 declared{attribute(tag, "width").value_or(0), attribute(tag, "height").value_or(0)};
    if (declared.x > 0 && declared.y > 0) return declared;
    const Surface surface = decode(picture, 0);
    // The 1 by 1 for an unreadable picture keeps `widthFor` from dividing by a height of 0.
    return surface ? Vec2(surface->w, surface->h) : Vec2(1);
}

Bitmap premultiplied(const Surface& surface) {
    // An unreadable picture becomes one clear pixel, which is kept like any other, so the file is
    // not tried again at every paint.
    if (!surface) return Bitmap({1, 1});
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, row += 4) {
            bitmap.at(x, y) = {glm::ivec3(row[0], row[1], row[2]) * int{row[3]} / 255, row[3]};
        }
    }
    return bitmap;
}

Bitmap halved(const Bitmap& large) {
    Bitmap small(large.size / 2);
    for (int y = 0; y < small.size.y; ++y) {
        for (int x = 0; x < small.size.x; ++x) {
            // Starting at 2 rounds to the nearest: a sum of 3 gives 5 / 4 = 1 and not 0. Clear
            // pixels add no colour to the mean, as the colours are premultiplied.
            glm::ivec4 sum(2);
            for (int i = 0; i < 4; ++i) sum += large.at(2 * x + i % 2, 2 * y + i / 2);
            small.at(x, y) = sum / 4;
        }
    }
    return small;
}

}  // namespace

PictureCache::PictureCache(Atlas& atlas) : atlas_(atlas) {
    atlas.clearing.subscribe(*this, [this] { std::erase_if(entries_, [](auto& entry) { return !entry.second.own; }); });
}

Vec2 PictureCache::shapeOf(const Picture& picture) {
    const auto [found, isNew] = shapes_.try_emplace(&picture, 1);
    if (isNew) found->second = measure(picture);
    return found->second;
}

int PictureCache::widthFor(const Picture& picture, Vec2 pixels) {
    const Vec2 shape = shapeOf(picture);
    // Wide enough for both sides: a picture of 200 by 100 shown over 50 by 40 needs max(50, 40 *
    // 200 / 100) = 80.
    const int wanted = std::max(1, static_cast<int>(std::round(std::max(pixels.x, pixels.y * shape.x / shape.y))));
    if (picture.isVector()) {
        // A width of 100 stays as it is, while 131 goes up to 160.
        return wanted <= kWidestExact ? wanted
                                      : std::min((wanted + kWidthStep - 1) / kWidthStep * kWidthStep, kWidestDrawing);
    }
    // Halved only while it still covers what is wanted: 1000 wide for 200 goes to 500 and then
    // 250, as 125 would be too small.
    int width = static_cast<int>(shape.x);
    while (width / 2 >= wanted) width /= 2;
    return width;
}

Region PictureCache::regionOf(const Picture& picture, Vec2 pixels) {
    const std::pair key{&picture, widthFor(picture, pixels)};
    auto found = entries_.find(key);
    // `make` has to finish before the entry goes in, since adding to the atlas may erase others
    // from `entries_`.
    if (found == entries_.end()) found = entries_.emplace(key, make(picture, key.second)).first;
    found->second.lastShown = realTime();
    return found->second.region;
}

PictureCache::Entry PictureCache::make(const Picture& picture, int width) {
    // Only vector drawings are decoded at `width`. Others come in their full size and are halved
    // down to it.
    Bitmap bitmap = premultiplied(decode(picture, width));
    while (bitmap.size.x / 2 >= width && bitmap.size.y > 1) bitmap = halved(bitmap);
    if (picture.isVector() && std::max(bitmap.size.x, bitmap.size.y) <= kLargestInAtlas) return {atlas_.add(bitmap)};
    auto own =
        std::make_unique<gl::Texture>(bitmap.size.x, bitmap.size.y, gl::Texture::Format::Rgba, bitmap.pixels.data());
    const Region whole{own.get(), {{0, 1}, {1, 0}}};
    return {whole, std::move(own)};
}

// Called by `Painter::begin`, when no gathered triangles are waiting for a texture that goes here.
void PictureCache::dropUnused() {
    std::erase_if(entries_, [](const auto& entry) {
        return entry.second.own && realTime() - entry.second.lastShown > kKeptSeconds;
    });
}

}  // namespace engine
