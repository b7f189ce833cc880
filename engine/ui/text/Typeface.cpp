#include "engine/ui/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/base/Log.h"
#include "engine/reflect/Asset.h"

namespace engine {

namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kUnitsPerPixel = 64;

/// The first of those files that can be read. A typeface is data, so one that cannot be used throws `DataError`.
FT_Face openFace(FT_Library library, const char* weight) {
    const Node& settings = assetNode("settings", "typeface");
    const Node* files = settings.find(weight);
    if (!files) settings.fail(fmt::format("there is no list of {} fonts", weight));
    for (const Node& file : files->list()) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, assetPath(file.text()).c_str(), 0, &face) == 0) return face;
    }
    files->fail(fmt::format("none of the {} fonts is installed and readable", weight));
}

void addOutline(FT_Library library, FT_Glyph& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap toBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    Bitmap bitmap({coverage.width, coverage.rows});
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x)
            bitmap.at(x, y) = Bitmap::Pixel(coverage.buffer[y * coverage.pitch + x]);
    }
    const Vec2 offset{glyph.left, glyph.top - bitmap.size.y};
    return {std::move(bitmap), offset};
}

}  // namespace

struct Typeface::Faces {
    FT_Library library = nullptr;
    std::array<FT_Face, 2> byWeight{};

    ~Faces() { FT_Done_FreeType(library); }

    /// In parts of the font size.
    Vec2 advanceAndHeight(char32_t code, bool bold) const {
        const FT_Face face = byWeight[bold];
        if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0) return {};
        return Vec2(face->glyph->metrics.horiAdvance, face->glyph->metrics.height) /
               static_cast<float>(face->units_per_EM);
    }
};

Typeface::Typeface() : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library) != 0) fatal("FreeType cannot start");
    faces_->byWeight = {openFace(faces_->library, "regular"), openFace(faces_->library, "bold")};
    capHeight_ = faces_->advanceAndHeight('H', false).y;
}

Typeface::~Typeface() = default;

float Typeface::advance(char32_t code, bool bold) {
    const auto [found, isNew] = advances_[bold].try_emplace(code);
    if (isNew) found->second = faces_->advanceAndHeight(code, bold).x;
    return found->second;
}

GlyphBitmap Typeface::render(const GlyphSpec& spec) {
    const FT_Face face = faces_->byWeight[spec.bold];
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(spec.size));
    FT_Glyph glyph = nullptr;
    if (FT_Load_Char(face, spec.code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline_Translate(&face->glyph->outline, spec.phase * kUnitsPerPixel / GlyphSpec::kPhases, 0);
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (spec.outline > 0) addOutline(faces_->library, glyph, spec.outline * kUnitsPerPixel / 4);

    GlyphBitmap result;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        result = toBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace engine
