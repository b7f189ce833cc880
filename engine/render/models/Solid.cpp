/*
 * Turns the one shape that is set into a row of outlines, and skin() turns those into faces. A
 * panel skips the outlines, as it is a single flat face. Most shapes come from circle(), which
 * places the points of a unit circle in space. shapeCount() and shapeFault() are the checks to
 * make before shapeFaces(), since the builders divide by and index with counts that they do not
 * test.
 */
#include "engine/render/models/Solid.h"

#include "engine/reflect/Register.h"
#include "engine/render/models/Skin.h"

namespace engine {
namespace {

/// Along the chord from the leading edge, and across it in thicknesses.
const Vec2 kAerofoil[] = {{0, 0}, {0.1F, 0.42F}, {0.38F, 0.58F}, {1, 0}, {0.3F, -0.42F}};

/// Half a step round, so that a flat side faces along each axis.
Vec2 onCircle(int index, int count) {
    // The remainder makes index `count` give exactly the same point as index 0, which closes the
    // torus without a gap.
    const float angle = 2 * kPi * (static_cast<float>(index % count) + 0.5F) / static_cast<float>(count);
    return {std::sin(angle), std::cos(angle)};
}

template <class Place>
Outline circle(int sides, Place place) {
    Outline points;
    for (int i = 0; i < sides; ++i) points.push_back(place(onCircle(i, sides)));
    return points;
}

// Each profile step is a radius and a height. A radius of 0 puts the whole ring on one point, and
// its quads become triangles: that is the tip of a cone.
std::vector<Outline> revolve(const std::vector<Vec2>& profile, int sides, Vec3 scale = Vec3(1)) {
    std::vector<Outline> outlines;
    outlines.reserve(profile.size());
    for (const Vec2& step : profile) {
        outlines.push_back(circle(sides, [&](Vec2 c) { return Vec3(c.x * step.x, step.y, c.y * step.x) * scale; }));
    }
    return outlines;
}

Outline rectangle(float x, float y, float z) {
    return {{-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}};
}

// Stands on y = 0, and the taper narrows only the top: a width of 4 with a taper of 0.5 ends 2
// wide.
std::vector<Outline> boxOutlines(Vec3 size, Vec2 taper) {
    const Vec3 half = size / 2.F;
    return {rectangle(half.x, 0, half.z), rectangle(half.x * taper.x, size.y, half.z * taper.y)};
}

std::vector<Outline> sphereOutlines(Vec3 radii, int sides) {
    // 8 sides give 4 rows: rings at 45, 90 and 135 degrees between the two poles.
    const int rows = (sides + 1) / 2;
    // The poles are written out, not computed, because a rounded sine of pi is not exactly 0 and
    // the points there would no longer coincide.
    std::vector<Vec2> profile{{0, -1}};
    for (int row = 1; row < rows; ++row) {
        const float angle = kPi * static_cast<float>(row) / static_cast<float>(rows);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    return revolve(profile, sides, radii);
}

std::vector<Outline> torusOutlines(Vec2 radii, int sides, int tubeSides) {
    std::vector<Outline> outlines;
    // One ring more than `sides`, so that the last lies on the first. With radii 2 and 0.5 the
    // tube's centre runs at 2 from the middle, in the xy plane.
    for (int i = 0; i <= sides; ++i) {
        const Vec2 spoke = onCircle(i, sides);
        const auto place = [&](Vec2 c) { return Vec3(spoke * (radii.x + c.x * radii.y), c.y * radii.y); };
        outlines.push_back(circle(tubeSides, place));
    }
    return outlines;
}

std::vector<Outline> extrusionOutlines(const std::vector<Vec2>& points, float depth) {
    std::vector<Outline> outlines(2);
    for (const Vec2& point : points) {
        outlines[0].emplace_back(point, -depth / 2);
        outlines[1].emplace_back(point, depth / 2);
    }
    return outlines;
}

template <class Point>
Point directionAt(const std::vector<Point>& points, std::size_t i) {
    // Takes the neighbours on both sides, or the one there is at either end: of 3 points, the
    // middle one gets point 2 less point 0. A single point would give a zero direction.
    return points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
}

std::vector<Outline> rodOutlines(const Solid& solid) {
    const Vec3 whole = normalized(solid.rod.back() - solid.rod.front());
    // The reference handed to lookRotation must not run along the rod. One choice for the whole
    // rod keeps its rings from twisting against each other.
    const Vec3 across = std::abs(whole.z) < 0.7F ? kForward : kRight;
    std::vector<Outline> outlines;
    for (std::size_t i = 0; i < solid.rod.size(); ++i) {
        const Quat frame = lookRotation(directionAt(solid.rod, i), across);
        const float along = static_cast<float>(i) / static_cast<float>(solid.rod.size() - 1);
        // A radius of 2 with a taper of 0.5 over three points gives 2, 1.5 and 1.
        const float radius = solid.radius * lerp(1, solid.taper.x, along);
        outlines.push_back(circle(solid.sides, [&](Vec2 c) { return solid.rod[i] + frame * Vec3(c * radius, 0); }));
    }
    return outlines;
}

std::vector<Outline> loftOutlines(const Solid& solid) {
    std::vector<Outline> outlines;
    outlines.reserve(solid.loft.size());
    for (const Vec4& section : solid.loft) {
        outlines.push_back(circle(solid.sides, [&](Vec2 c) {
            // A squareness of 2 gives the exponent 1, a plain ellipse. At 4 the exponent is 0.5,
            // and 0.707 moves out to 0.84, towards the corner of a box. The sign is put back
            // afterwards because pow() is undefined for negative bases.
            const Vec2 squared = glm::sign(c) * glm::pow(glm::abs(c), Vec2(2 / solid.squareness));
            // A section holds its z, half width, half height and the y of its centre, in that
            // order.
            return Vec3(squared.x * section[1], squared.y * section[2] + section[3], section[0]);
        }));
    }
    return outlines;
}

std::vector<Outline> wingOutlines(const Solid& solid) {
    std::vector<Outline> outlines;
    for (std::size_t i = 0; i < solid.wing.size(); ++i) {
        const Vec4 station = solid.wing[i];
        const Vec4 span = directionAt(solid.wing, i);
        // At right angles to the span in the xy plane: a span along x gives a thickness along y,
        // and an upright fin gets one along x.
        const Vec3 upper = normalized({-span.y, span.x, 0}) * solid.thickness;
        Outline& outline = outlines.emplace_back();
        for (const Vec2& point : kAerofoil) {
            // A fin has no upper side, and a wing that starts on the centre line has to meet its mirror image.
            const bool isFin = std::abs(span.x) < 1e-3F;
            const Vec3 thick = station.x == 0 && !isFin ? kUp * solid.thickness : upper;
            // `station.w` is the chord and scales both directions. A chord of 2, a thickness of
            // 0.1 and a profile height of 0.58 raise the point by 0.116.
            outline.push_back(Vec3(station) + (kForward * point.x + thick * point.y) * station.w);
        }
    }
    return outlines;
}

// The first shape found wins, and the wing is what remains, so this needs exactly one shape to be
// set and no panel.
std::vector<Outline> outlinesOf(const Solid& solid) {
    if (solid.box) return boxOutlines(*solid.box, solid.taper);
    // The size is a radius and a height. The taper changes the upper radius only.
    if (const auto size = solid.cylinder) return revolve({{size->x, 0}, *size * Vec2(solid.taper.x, 1)}, solid.sides);
    if (const auto size = solid.cone) return revolve({{size->x, 0}, {0, size->y}}, solid.sides);
    if (solid.sphere) return sphereOutlines(*solid.sphere, solid.sides);
    if (solid.torus) return torusOutlines(*solid.torus, solid.sides, solid.tubeSides);
    if (!solid.lathe.empty()) return revolve(solid.lathe, solid.sides);
    if (!solid.extrude.empty()) return extrusionOutlines(solid.extrude, solid.depth);
    if (!solid.rod.empty()) return rodOutlines(solid);
    return solid.loft.empty() ? wingOutlines(solid) : loftOutlines(solid);
}

}  // namespace

int Solid::shapeCount() const {
    // `!!` makes each optional 0 or 1, so the sum is the number of shapes set. ModelPart::read()
    // adds its own kinds of content to it.
    return !!box + !!panel + !!cylinder + !!cone + !!sphere + !!torus + !lathe.empty() + !extrude.empty() +
           !rod.empty() + !loft.empty() + !wing.empty();
}

std::string_view Solid::shapeFault() const {
    if (sides < 3 || tubeSides < 3) return "a round shape needs three sides or more";
    if (lathe.size() == 1 || rod.size() == 1 || loft.size() == 1 || wing.size() == 1) {
        return "a lathe, rod, loft or wing needs two points or more";
    }
    if (!extrude.empty() && extrude.size() < 3) return "an extrusion needs three points or more";
    return {};
}

Faces Solid::shapeFaces() const {
    // A torus has no ends to close, since its first and last rings coincide.
    if (!panel) return skin(outlinesOf(*this), !open && !torus);
    const Vec2 half = *panel / 2.F;
    // Faces along -z: for a panel of 2 by 2 the first cross product is (0, 2, 0) x (2, 2, 0) = (0,
    // 0, -4).
    return {Face::through({{-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}})};
}

REGISTER(Solid) {
    FIELDS(box, panel, cylinder, cone, sphere, torus, lathe, extrude, rod, loft, wing);
    FIELDS(sides, tubeSides, taper, radius, depth, thickness, squareness, open);
}

}  // namespace engine
