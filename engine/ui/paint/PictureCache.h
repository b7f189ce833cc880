#pragma once

#include <map>
#include <memory>

#include "engine/ui/paint/Atlas.h"

namespace engine {

class Picture;

/// Pictures on the graphics device, each made at about the size at which it is shown.
class PictureCache : public Tracked {
public:
    explicit PictureCache(Atlas& atlas);

    /// Its size as the file gives it.
    Vec2 shapeOf(const Picture& picture);
    /// Good until the next call.
    Region regionOf(const Picture& picture, Vec2 pixels);
    /// Between frames: frees the large pictures that have not been shown lately.
    void dropUnused();

private:
    struct Entry {
        Region region;
        /// Empty for one that lies in the atlas.
        std::unique_ptr<gl::Texture> own;
        double lastShown = 0;
    };

    int widthFor(const Picture& picture, Vec2 pixels);
    Entry make(const Picture& picture, int width);

    Atlas& atlas_;
    std::map<const Picture*, Vec2> shapes_;
    std::map<std::pair<const Picture*, int>, Entry> entries_;
};

}  // namespace engine
