/*
 * Checks each node's shape at the moment it is read and turns its text into a C++ value. A
 * mismatch goes to failExpecting, which ends in Node::fail, where the exception is thrown. find
 * instead answers with null when the name is missing or the node is no map.
 */
#include "engine/reflect/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/base/Strings.h"

namespace engine {
namespace {

[[noreturn]] void failExpecting(const Node& node, std::string_view expected) {
    std::string found = "nothing";
    if (node.isScalar()) found = fmt::format("'{}'", node.scalar);
    if (node.isList()) found = "a list";
    if (node.isMap()) found = "a map";
    node.fail(fmt::format("expected {}, found {}", expected, found));
}

}  // namespace

const std::string& Node::text() const {
    if (isList() || isMap()) failExpecting(*this, "a text");
    return scalar;
}

bool Node::flag() const {
    if (scalar != "true" && scalar != "false") failExpecting(*this, "true or false");
    return scalar == "true";
}

int Node::whole() const {
    const std::optional<int> value = parseInt(scalar);
    if (!value) failExpecting(*this, "a whole number");
    return *value;
}

float Node::decimal() const {
    const std::optional<float> value = parseFloat(scalar);
    if (!value) failExpecting(*this, "a number");
    return *value;
}

const std::vector<Node>& Node::list() const {
    if (!isList() && !isNull()) failExpecting(*this, "a list");
    return items;
}

const std::vector<Node>& Node::entries() const {
    if (!isMap() && !isNull()) failExpecting(*this, "a map");
    return items;
}

const Node* Node::find(std::string_view name) const {
    // The first entry wins when a key comes twice.
    const auto found = std::ranges::find(items, name, &Node::key);
    return isMap() && found != items.end() ? &*found : nullptr;
}

Node* Node::find(std::string_view name) {
    // The cast only takes off the const that as_const put on.
    return const_cast<Node*>(std::as_const(*this).find(name));
}

Node Node::withText(std::string text) const {
    // Keeping file and line lets an error about part of a text point at the whole.
    return {.kind = Kind::Scalar, .scalar = std::move(text), .file = file, .line = line};
}

void Node::fail(std::string_view message) const {
    // The true says that the message already has its place, as in "door.yaml:12: expected a
    // number, found 'x'".
    throw DataError(fmt::format("{}:{}: {}", file ? *file : "data", line, message), true);
}

}  // namespace engine
