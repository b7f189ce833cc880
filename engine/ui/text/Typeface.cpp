#include "engine/ui/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/base/Log.h"
#include "engine/reflect/Asset.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kUnitsPerPixel = 64;

std::string whyNoFont(FT_Error error) {
    if (error == FT_Err_Unknown_File_Format) return "it is no font of a kind that can be read";
    return fmt::format("it is damaged or cut short (FreeType's error {})", error);
}

/// Nothing when there is no such file: the list offers fonts that one machine may lack. One that is there and cannot be
/// used throws `DataError` at its line, rather than let the next one stand in for it without a word. The face is made
/// from `bytes`, which must outlive it.
FT_Face openFont(FT_Library library, const Node& file, std::string& bytes) {
    const std::filesystem::path path = assetPath(file.text());
    std::error_code error;
    if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found) return nullptr;
    NeededFile font = readNeededFile(path);
    if (!font.contents) file.fail(font.whyUnreadable);
    bytes = std::move(*font.contents);
    FT_Face face = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    const FT_Error failure = FT_New_Memory_Face(library, data, static_cast<FT_Long>(bytes.size()), 0, &face);
    if (failure != 0) file.fail(fmt::format("{} cannot be used as a font: {}", path.string(), whyNoFont(failure)));
    return face;
}

/// The first of those files that is there. A typeface is data, so one that cannot be used throws `DataError`.
FT_Face openFace(FT_Library library, const char* weight, std::string& bytes) {
    const Node& settings = assetNode("settings", "typeface");
    const Node* files = settings.find(weight);
    if (!files) settings.fail(fmt::format("there is no list of {} fonts", weight));
    for (const Node& file : files->list()) {
        if (const FT_Face face = openFont(library, file, bytes)) return face;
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
    /// The files of the faces, which FreeType reads from as it goes.
    std::array<std::string, 2> files;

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
    faces_->byWeight = {openFace(faces_->library, "regular", faces_->files[0]),
                        openFace(faces_->library, "bold", faces_->files[1])};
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
