/*
 * Works out the colour of a place on the land. The gradient gives a colour for the height, a field
 * may replace it, cliffs are blended over both, and speckle and hollows then only change the
 * brightness. Everything that looks random is noise taken at the grid position, so a place keeps
 * its colour however often it is asked for.
 */
#include "engine/render/terrain/GroundColors.h"

#include "engine/reflect/Register.h"
#include "engine/render/terrain/Noise.h"

namespace engine {
namespace {

constexpr float kWanderCells = 11;
constexpr float kShoreHeight = 12;
/// Hollows see less of the sky than crests do, which brings out the land's form.
constexpr float kBulgeLight = 0.7F;
constexpr float kDarkestHollow = 0.14F;
constexpr float kBrightestCrest = 0.08F;
/// The share of fields that are split in two, and that are left as they are.
constexpr float kSplitFields = 0.6F;
constexpr float kFallowFields = 0.2F;

Color withField(Color land, const Patchwork& fields, Vec2 cell, float height) {
    if (fields.colors.empty() || height < fields.heights.x || height > fields.heights.y) return land;
    const Vec2 place = cell / static_cast<float>(fields.cells);
    const glm::ivec2 field(place);
    // Seed 1 decides the split: below 0.3 the halves differ in y, from 0.3 to 0.6 in x, and above
    // that the field stays whole.
    const float split = speckleAt(field, 1);
    const int half = split < kSplitFields && glm::fract(place)[split < kSplitFields / 2] < 0.5F;
    // Seeds 2 and 3 give the halves their own crops. A speckle of 0.7 becomes 0.625, which picks
    // index 2 of four colours. As speckles stay below 1, the index stays in range.
    const float crop = inverseLerp(kFallowFields, 1, speckleAt(field, 2 + half));
    return crop > 0 ? fields.colors[static_cast<int>(crop * static_cast<float>(fields.colors.size()))] : land;
}

}  // namespace

void HeightGradient::read(const Node& node, const ReadContext&) {
    stops_.clear();
    for (const Node& entry : node.entries()) {
        const float height = entry.withText(entry.key).decimal();
        // at() takes the first stop above a height, so it depends on this order.
        if (!stops_.empty() && height <= stops_.back().first) entry.fail("the heights have to rise");
        stops_.emplace_back(height, readValue<Color>(entry));
    }
}

// Heights beyond the stops take the colour of the nearest end. With stops at 0 and 10, a height of
// 4 is blended four tenths of the way.
Color HeightGradient::at(float height) const {
    if (stops_.empty()) return {};
    const auto above = std::ranges::find_if(stops_, [&](const auto& stop) { return stop.first > height; });
    if (above == stops_.begin()) return above->second;
    if (above == stops_.end()) return stops_.back().second;
    const auto below = std::prev(above);
    return lerp(below->second, above->second, inverseLerp(below->first, above->first, height));
}

Color GroundColors::at(const GroundPlace& place, float height) const {
    const float drift = wander * fractalNoiseAt(place.cell / kWanderCells, 0, 2);
    // Up to the shore height nothing shifts. Above it the shift grows: at 112, a drift of 0.1
    // reads the gradient at 122.
    Color color = land.at(height + std::max(height - kShoreHeight, 0.F) * drift);
    color = withField(color, fields, place.cell, height);
    // Cliffs come after the fields, so that steep ground covers the crops.
    if (!cliffs.isEmpty())
        color = lerp(color, cliffs.at(height), inverseLerp(cliffSlopes.x, cliffSlopes.y, place.slope));

    const float speckle = mottle * (2 * speckleAt(glm::ivec2(place.cell * 4.F), 0) - 1);
    const float openness = std::clamp(place.bulge * kBulgeLight, -kDarkestHollow, kBrightestCrest);
    const Vec3 shaded = glm::min(color.rgb() * (1 + speckle + openness), 1.F);
    return {shaded.r, shaded.g, shaded.b};
}

REGISTER(Patchwork) {
    FIELDS(colors, cells, heights);
}

REGISTER(GroundColors) {
    FIELDS(land, cliffs, cliffSlopes, fields, contours, wander, mottle);
}

}  // namespace engine
