#pragma once

#include <map>

#include "engine/ui/text/Typeface.h"

namespace engine {

/// The letters that are in the atlas.
class GlyphCache : public Tracked {
public:
    struct Glyph {
        /// Without a texture for a letter that leaves no mark.
        Region region;
        /// Around the pen, in pixels.
        Bounds2 box;
    };

    explicit GlyphCache(Atlas& atlas);

    /// Good until the next call.
    const Glyph& find(const GlyphSpec& spec);

private:
    Atlas& atlas_;
    std::map<GlyphSpec, Glyph> glyphs_;
};

}  // namespace engine
