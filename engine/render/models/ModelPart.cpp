/*
 * Turns a part of a model into coloured faces. read() checks that a part has exactly one kind of
 * content, resolvePaints() settles its colours, and faces() builds the geometry: bare faces, then
 * roughness, bands, mottling and last the copies. Groups and nested models come back into the same
 * path through facesOf() and Model::faces(), handing colours down as they go. Random numbers are
 * seeded from the data, so the same description gives the same faces.
 */
#include "engine/render/models/ModelPart.h"

#include "engine/math/Random.h"
#include "engine/reflect/Register.h"
#include "engine/render/models/Model.h"

namespace engine {
namespace {

/// Faces that share a corner get the same numbers for it, so a roughened solid stays closed.
Random randomAt(Vec3 point) {
    // Corners are told apart by hundredths of a unit: x = 0.5 falls in cell 50.
    const glm::ivec3 cell(glm::round(point * 100.F));
    return Random(static_cast<std::uint64_t>(cell.x * 73856093LL + cell.y * 19349663LL + cell.z * 83492791LL));
}

// Splits faces into triangles, since corners that moved separately need not lie in one plane.
// Triangles that collapse are dropped.
Faces roughened(const Faces& faces, float distance) {
    Faces triangles;
    for (Face face : faces) {
        for (Vec3& point : face.points) point += randomAt(point).insideUnitSphere() * distance;
        for (std::size_t i = 2; i < face.points.size(); ++i) {
            Face triangle = Face::through({face.points[0], face.points[i - 1], face.points[i]});
            if (!triangle.points.empty()) triangles.push_back({triangle.points, triangle.normal, face.finish});
        }
    }
    return triangles;
}

void mottleFaces(Faces& faces, float share) {
    Random random(faces.size());
    for (Face& face : faces) {
        // A share of 0.2 allows factors from 0.8 to 1.2. A channel of 0.9 could reach 1.08 and is
        // held at 1.
        const Vec3 shade = glm::min(face.finish.color.rgb() * (1 + random.range(-share, share)), 1.F);
        face.finish.color = {shade.r, shade.g, shade.b, face.finish.color.a};
    }
}

std::vector<HalfSpace> regionOf(const Band& band, const Mat4& matrix) {
    // After the transpose, column i holds row i of the inverse, which gives a point's coordinate
    // along axis i in the band's own space.
    const Mat4 rows = glm::transpose(glm::inverse(matrix));
    const Vec2 limits[] = {band.x, band.y, band.z};
    std::vector<HalfSpace> region;
    for (int axis = 0; axis < 3; ++axis) {
        // For a band moved by 2 along x with limits -1 and 1, the row is (1, 0, 0, -2). The first
        // half space is x <= 1 + 2 and the second is -x <= -2 + 1, so it covers 1 to 3.
        region.push_back({Vec3(rows[axis]), limits[axis].y - rows[axis].w});
        region.push_back({-Vec3(rows[axis]), rows[axis].w - limits[axis].x});
    }
    return region;
}

}  // namespace

Faces Band::paintedOn(Faces faces, const Paints& paints) const {
    // Each copy of the band paints the result of the one before, so where copies overlap a face is
    // painted again.
    for (const Mat4& matrix : matrices()) {
        const std::vector<HalfSpace> region = regionOf(*this, matrix);
        Faces pieces;
        for (const Face& face : faces) {
            const Face inside = cut(face, region, pieces);
            if (!inside.points.empty()) {
                // A band without a colour keeps the face's own, but its glow and gloss replace the
                // face's even when they are 0.
                pieces.push_back({inside.points, face.normal, {color.in(paints, face.finish.color), glow, gloss}});
            }
        }
        faces = std::move(pieces);
    }
    return faces;
}

void ModelPart::read(const Node& node, const ReadContext& context) {
    TypeInfo::of(typeid(ModelPart)).read(this, node, context);
    // `!!` and `!` turn each kind of content into 0 or 1, so the sum counts them.
    if (shapeCount() + !!model + !parts.empty() != 1) node.fail("a part is one shape, one model or a list of parts");
    if (const std::string_view fault = shapeFault(); !fault.empty()) node.fail(fault);
    for (const auto& [slot, paint] : paints) {
        if (!model || !model->paints.contains(slot)) node.fail("there is no paint slot '" + slot + "'");
    }
}

// Does not go into `model`, whose parts were resolved against its own slots when it was loaded.
void ModelPart::resolvePaints(const Paints& slots) {
    color.resolve(slots);
    for (auto& [slot, paint] : paints) paint.resolve(slots);
    for (Band& band : bands) band.color.resolve(slots);
    for (ModelPart& part : parts) part.resolvePaints(slots);
}

Faces ModelPart::bareFaces(const Paints& slots, ModelDetail level, Color ownColor) const {
    if (model) {
        Paints chosen;
        // Translates the outer model's slots into colours for the inner one. Slots not named here
        // keep the inner model's usual colours.
        for (const auto& [slot, paint] : paints) chosen[slot] = paint.in(slots, ownColor);
        return model->faces(chosen, level);
    }
    if (!parts.empty()) return facesOf(parts, slots, level, ownColor);
    Faces result = shapeFaces();
    for (Face& face : result) face.finish.color = ownColor;
    return result;
}

Faces ModelPart::faces(const Paints& slots, ModelDetail level, Color groupColor) const {
    if (detail && level == ModelDetail::Far) return {};
    Faces original = bareFaces(slots, level, color.in(slots, groupColor));
    for (Face& face : original) {
        face.finish.glow = std::max(face.finish.glow, glow);
        face.finish.gloss = std::max(face.finish.gloss, gloss);
    }
    // Comes before the bands, so the corners that they cut are not moved and their edges stay
    // straight.
    if (rough > 0) original = roughened(original, rough);
    for (const Band& band : bands) original = band.paintedOn(std::move(original), slots);
    // Comes after the bands, so each piece they cut gets a shade of its own, and before the
    // copies, which thus all look alike.
    if (mottle > 0) mottleFaces(original, mottle);

    Faces copies;
    for (const Mat4& matrix : matrices()) {
        for (const Face& face : original) copies.push_back(face.transformed(matrix));
    }
    return copies;
}

Faces facesOf(const std::vector<ModelPart>& parts, const Paints& slots, ModelDetail level, Color groupColor) {
    Faces all;
    for (const ModelPart& part : parts)
        std::ranges::move(part.faces(slots, level, groupColor), std::back_inserter(all));
    return all;
}

REGISTER(Band) {
    BASE(Arrangement);
    FIELDS(x, y, z, color, glow, gloss);
}

REGISTER(ModelPart) {
    BASE(Solid);
    FIELDS(at, turn, scale, repeat, mirror);
    FIELDS(model, paints, parts, color, glow, gloss, bands, rough, mottle, detail);
}

}  // namespace engine
