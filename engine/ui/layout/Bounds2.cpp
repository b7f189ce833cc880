/*
 * Reads margins and anchors from scene data. Both accept two or four numbers through
 * `readPairOrFour`, and a scalar anchor is looked up in the table of names.
 */
#include "engine/ui/layout/Bounds2.h"

#include "engine/reflect/Values.h"

namespace engine {

namespace {

const std::map<std::string_view, Vec4> kNamedAnchors{
    {"center", {0.5, 0.5, 0.5, 0.5}}, {"left", {0, 0.5, 0, 0.5}},
    {"right", {1, 0.5, 1, 0.5}},      {"top", {0.5, 1, 0.5, 1}},
    {"bottom", {0.5, 0, 0.5, 0}},     {"topLeft", {0, 1, 0, 1}},
    {"topRight", {1, 1, 1, 1}},       {"bottomLeft", {0, 0, 0, 0}},
    {"bottomRight", {1, 0, 1, 0}},    {"fill", {0, 0, 1, 1}},
    {"topEdge", {0, 1, 1, 1}},        {"bottomEdge", {0, 0, 1, 0}},
    {"leftEdge", {0, 0, 0, 1}},       {"rightEdge", {1, 0, 1, 1}},
    {"middleRow", {0, 0.5, 1, 0.5}},  {"middleColumn", {0.5, 0, 0.5, 1}}};

/// A pair stands for both halves of the four.
Vec4 readPairOrFour(const Node& node) {
    // The pair is repeated: margins of [10, 4] become 10 left and right and 4 top and bottom, and
    // anchors of [0, 1] become a single point, with `min` equal to `max`.
    if (!node.isList() || node.items.size() != 2) return readValue<Vec4>(node);
    const Vec2 pair = readValue<Vec2>(node);
    return {pair, pair};
}

Vec4 anchorsNamed(const Node& node) {
    const auto found = kNamedAnchors.find(node.text());
    // `fail` must not return, as `found` has no entry to read below.
    if (found == kNamedAnchors.end()) node.fail("there is no anchor named '" + node.text() + "'");
    return found->second;
}

}  // namespace

void Margins::read(const Node& node, const ReadContext&) {
    const Vec4 sides = readPairOrFour(node);
    *this = {sides.x, sides.y, sides.z, sides.w};
}

void Anchors::read(const Node& node, const ReadContext&) {
    // A lone number is a scalar too, so it is looked up as a name.
    const Vec4 corners = node.isScalar() ? anchorsNamed(node) : readPairOrFour(node);
    *this = {{corners.x, corners.y}, {corners.z, corners.w}};
}

}  // namespace engine
