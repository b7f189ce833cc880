/*
 * Renders a letter at its first request, puts it into the atlas and keeps it under its spec until
 * the atlas clears.
 */
#include "engine/ui/paint/GlyphCache.h"

namespace engine {

GlyphCache::GlyphCache(Atlas& atlas) : atlas_(atlas) {
    atlas.clearing.subscribe(*this, [this] { glyphs_.clear(); });
}

const GlyphCache::Glyph& GlyphCache::find(const GlyphSpec& spec) {
    if (const auto found = glyphs_.find(spec); found != glyphs_.end()) return found->second;
    const auto [bitmap, offset] = service<Typeface>().render(spec);
    const bool fits = !bitmap.pixels.empty() && std::max(bitmap.size.x, bitmap.size.y) <= Atlas::kLargest;
    const Glyph glyph{fits ? atlas_.add(bitmap) : Region{}, {offset, offset + Vec2(bitmap.size)}};
    // Stored only after `add`, which may empty `glyphs_`. Letters without a texture are kept too.
    return glyphs_[spec] = glyph;
}

}  // namespace engine
