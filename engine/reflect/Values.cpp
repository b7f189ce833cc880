/*
 * Reads the built-in value types out of nodes. The readPlain overloads either take the result of a
 * Node accessor as it is or go through the helpers for vectors, colours and curves. Colours can
 * also come from the palette in the settings, where an entry is read as a colour in its own right
 * and so can name another entry.
 */
#include "engine/reflect/Values.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/reflect/Asset.h"

namespace engine {
namespace {

template <class Vector>
Vector readVector(const Node& node) {
    // A single number fills every component: 2 becomes (2, 2, 2) for a Vec3.
    if (node.isScalar()) return Vector(node.decimal());
    if (std::ssize(node.list()) != Vector::length()) node.fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = node.items[i].decimal();
    return vector;
}

Color readHexColor(const Node& node, std::string_view digits) {
    constexpr std::size_t kOpaqueDigits = 6;
    unsigned bits = 0;
    const char* end = std::to_address(digits.end());
    // Stopping short of the end means a character that is no hex digit. Empty or overlong digits
    // can pass this test and are caught by the length check.
    const bool isHex = std::from_chars(std::to_address(digits.begin()), end, bits, 16).ptr == end;
    if (!isHex || (digits.size() != kOpaqueDigits && digits.size() != kOpaqueDigits + 2)) {
        node.fail(fmt::format("'#{}' is not a colour", digits));
    }
    // Without alpha digits the colour is opaque: FF8000 becomes FF8000FF, and channel(16) gives
    // 0x80 / 255, about 0.5.
    if (digits.size() == kOpaqueDigits) bits = bits << 8U | 0xFFU;
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU) / 0xFF; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Color readColorText(const Node& node, std::string_view text) {
    if (const std::size_t space = text.find(' '); space != std::string_view::npos) {
        // In "#FF8000 0.5" the part after the space replaces the alpha of the colour before it.
        const float alpha = node.withText(std::string(text.substr(space))).decimal();
        return readColorText(node, text.substr(0, space)).withAlpha(alpha);
    }
    if (text.starts_with('#')) return readHexColor(node, text.substr(1));
    const Node* palette = assetNode("settings", "palette").find("colors");
    const Node* color = palette ? palette->find(text) : nullptr;
    if (!color) node.fail(fmt::format("'{}' is not in the palette (a #value needs quotes)", text));
    return readValue<Color>(*color);
}

Curve readCurveText(const Node& node) {
    if (node.text() == "linear") return Curve::linear();
    if (node.text() == "easeIn") return Curve::easeIn();
    if (node.text() == "easeOut") return Curve::easeOut();
    if (node.text() == "easeInOut") return Curve::easeInOut();
    return Curve::constant(node.decimal());
}

Curve readCurveKeys(const Node& node) {
    std::vector<Curve::Key> keys;
    for (const Node& key : node.list()) {
        if (key.list().size() != 2 && key.list().size() != 3)
            key.fail("a key is [time, value] or [time, value, slope]");
        // Equal times are refused too.
        if (!keys.empty() && key.items[0].decimal() <= keys.back().time) key.fail("keys must be in order of time");
        keys.push_back({key.items[0].decimal(), key.items[1].decimal()});
    }
    // Written slopes are put on after Curve::through: in [[0, 0], [1, 2, 0]] the second key gets
    // slope 0 and the first keeps what through gave it. The loop counts on the keys coming back in
    // the order written.
    keys = Curve::through(keys).keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (node.items[i].items.size() == 3) keys[i].slope = node.items[i].items[2].decimal();
    }
    return Curve(std::move(keys));
}

}  // namespace

void readPlain(bool& value, const Node& node) {
    value = node.flag();
}

void readPlain(int& value, const Node& node) {
    value = node.whole();
}

void readPlain(float& value, const Node& node) {
    value = node.decimal();
}

void readPlain(std::string& value, const Node& node) {
    value = node.text();
}

void readPlain(Vec2& value, const Node& node) {
    value = readVector<Vec2>(node);
}

void readPlain(Vec3& value, const Node& node) {
    value = readVector<Vec3>(node);
}

void readPlain(Vec4& value, const Node& node) {
    value = readVector<Vec4>(node);
}

void readPlain(Quat& value, const Node& node) {
    // The three numbers are Euler angles, and a single number serves for all three.
    value = fromEuler(readVector<Vec3>(node));
}

void readPlain(Color& value, const Node& node) {
    if (node.isList()) {
        // Any length but 3 goes to Vec4, which demands 4.
        const Vec4 channels = node.items.size() == 3 ? Vec4(readVector<Vec3>(node), 1) : readVector<Vec4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
    } else {
        value = readColorText(node, node.text());
    }
}

void readPlain(Curve& value, const Node& node) {
    value = node.isScalar() ? readCurveText(node) : readCurveKeys(node);
}

}  // namespace engine
