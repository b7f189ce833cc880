#pragma once

#include <array>
#include <memory>

#include "engine/scene/World.h"
#include "engine/ui/paint/Atlas.h"

namespace engine {

/// One letter as it is to be drawn. Sizes are in pixels.
struct GlyphSpec {
    /// How many starts within a pixel a letter is made for: even spacing without blur.
    static constexpr int kPhases = 3;

    char32_t code = 0;
    bool bold = false;
    int size = 0;
    /// In quarters of a pixel.
    int outline = 0;
    int phase = 0;

    friend auto operator<=>(const GlyphSpec&, const GlyphSpec&) = default;
};

struct GlyphBitmap {
    Bitmap bitmap;
    /// From the pen to the bitmap's bottom left corner.
    Vec2 offset;
};

/// The game's one typeface in two weights, from the files that data/settings/typeface.yaml names.
/// Measures are in parts of the font size. Made on first use; throws `DataError` when a weight has no font that is
/// installed, or when the first that is cannot be used.
class Typeface : public Service {
public:
    Typeface();
    ~Typeface() override;

    float advance(char32_t code, bool bold);
    float capHeight() const { return capHeight_; }
    GlyphBitmap render(const GlyphSpec& spec);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
    std::array<std::unordered_map<char32_t, float>, 2> advances_;
    float capHeight_ = 0;
};

}  // namespace engine
