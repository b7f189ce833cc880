/*
 * Joins neighbouring outlines with quads, closes both ends and turns the whole outwards. Every
 * polygon passes through Face::through(), which drops those without area, so an outline may shrink
 * to a single point. Ends are split into convex pieces because Face and its triangle fan need
 * them.
 */
#include "engine/render/models/Skin.h"

namespace engine {
namespace {

void add(Faces& faces, Outline points) {
    Face face = Face::through(std::move(points));
    if (!face.points.empty()) faces.push_back(std::move(face));
}

Outline cornerAt(const Outline& points, std::size_t index) {
    // Adding the size before taking 1 keeps the unsigned index from wrapping: 0 of 5 gives 4.
    return {points[(index + points.size() - 1) % points.size()], points[index], points[(index + 1) % points.size()]};
}

bool turnsInwards(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    // A straight corner counts as turning inwards, so it does not make a face concave.
    return glm::dot(glm::cross(b - a, c - b), normal) >= 0;
}

bool isEar(const Face& face, std::size_t index) {
    const Outline ear = cornerAt(face.points, index);
    const auto blocks = [&](Vec3 point) {
        // Corners are compared by position, so a point that coincides with one of the ear's own
        // does not block it.
        return std::ranges::find(ear, point) == ear.end() && turnsInwards(ear[0], ear[1], point, face.normal) &&
               turnsInwards(ear[1], ear[2], point, face.normal) && turnsInwards(ear[2], ear[0], point, face.normal);
    };
    return turnsInwards(ear[0], ear[1], ear[2], face.normal) && std::ranges::none_of(face.points, blocks);
}

bool isConvex(const Face& face) {
    for (std::size_t i = 0; i < face.points.size(); ++i) {
        const Outline corner = cornerAt(face.points, i);
        if (!turnsInwards(corner[0], corner[1], corner[2], face.normal)) return false;
    }
    return true;
}

/// An end may be concave: ears are clipped off until what is left is not.
void addEnd(Faces& faces, Outline points) {
    Face rest = Face::through(std::move(points));
    for (std::size_t i = 0; i < rest.points.size() && !isConvex(rest);) {
        if (isEar(rest, i)) {
            add(faces, cornerAt(rest.points, i));
            rest.points.erase(rest.points.begin() + static_cast<std::ptrdiff_t>(i));
            // Removing a corner changes its neighbours, so the search starts again. It ends when
            // no ear is left, even if the rest is still concave.
            i = 0;
        } else {
            ++i;
        }
    }
    add(faces, rest.points);
}

// Six times the volume, which is enough because only the sign is used. It is negative when the
// faces point inwards.
float signedVolume(const Faces& faces) {
    float volume = 0;
    for (const Face& face : faces) {
        for (std::size_t i = 2; i < face.points.size(); ++i) {
            volume += glm::dot(face.points[0], glm::cross(face.points[i - 1], face.points[i]));
        }
    }
    return volume;
}

}  // namespace

Faces skin(const std::vector<Outline>& outlines, bool closeEnds) {
    Faces faces;
    for (std::size_t row = 1; row < outlines.size(); ++row) {
        const Outline& from = outlines[row - 1];
        const Outline& to = outlines[row];
        for (std::size_t i = 0; i < from.size(); ++i) {
            const std::size_t next = (i + 1) % from.size();
            add(faces, {from[i], from[next], to[next], to[i]});
        }
    }
    const std::size_t sideCount = faces.size();
    // The first end runs backwards so that it winds like the sides. Both ends are added even for
    // an open solid, since the volume's sign holds for any position only when the surface is
    // closed.
    addEnd(faces, {outlines.front().rbegin(), outlines.front().rend()});
    addEnd(faces, outlines.back());
    if (signedVolume(faces) < 0) std::ranges::for_each(faces, &Face::flip);
    // The sides were added first, so cutting the list to their count removes just the ends.
    if (!closeEnds) faces.resize(sideCount);
    return faces;
}

}  // namespace engine
