/*
 * Fills parameter mentions into copies of node trees. A scalar that is nothing but a mention
 * becomes the parameter's whole node, be it a map or a list; within a longer text the value is put
 * in as text. Unknown names pass through unchanged, so a tree can be filled in several rounds,
 * from the outer template to the inner "each". closeParameters ends this by rejecting what is
 * left.
 */
#include "engine/scene/loading/Parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kSplice = "...";

/// A "$name" or "$(name)" at the start of a text; of length 0 when there is none.
struct Mention {
    std::string_view name;
    std::size_t length = 0;
};

Mention mentionAt(std::string_view text) {
    if (!text.starts_with('$')) return {};
    const bool bracketed = text.starts_with("$(");
    const std::string_view rest = text.substr(bracketed ? 2 : 1);
    const auto end = std::ranges::find_if(rest, [](unsigned char c) { return std::isalnum(c) == 0 && c != '_'; });
    const std::string_view name(rest.begin(), end);
    // A name cannot start with a digit, so "$5" stays plain text, as does a "$(" whose bracket is
    // not closed right after the name.
    if (name.empty() || std::isdigit(name.front()) != 0 || (bracketed && (end == rest.end() || *end != ')'))) return {};
    // The length covers the sign and brackets: 3 for "$hp", 5 for "$(hp)".
    return {name, name.size() + (bracketed ? 3 : 1)};
}

/// The value of the parameter that is all of `text`.
const Node* wholeValue(std::string_view text, const Parameters& parameters) {
    const Mention mention = mentionAt(text);
    const auto found = parameters.find(mention.name);
    return mention.length == text.size() && found != parameters.end() ? &found->second : nullptr;
}

std::string interpolate(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (std::size_t dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar);
        const Mention mention = mentionAt(text);
        const auto found = parameters.find(mention.name);
        // "$$" is stepped over as a pair and kept, so its second dollar starts no mention. With hp
        // = 3, "$$hp is $hp" becomes "$$hp is 3", and closeParameters later makes it "$hp is 3".
        const std::size_t length = std::max<std::size_t>(mention.length, text.starts_with("$$") ? 2 : 1);
        result += found != parameters.end() ? found->second.text() : text.substr(0, length);
        text.remove_prefix(length);
    }
    return result.append(text);
}

/// The names that an `each` provides hide outer parameters of the same names.
Parameters withoutNamesOf(const Node& each, Parameters parameters) {
    for (const char* name : {"item", "index", "number"}) parameters.erase(name);
    for (const Node& item : each.items) {
        for (const Node& entry : item.items) parameters.erase(entry.key);
    }
    return parameters;
}

void substituteList(const Node& list, const Parameters& parameters, Node& result) {
    for (const Node& item : list.items) {
        // With extra = [a, b], the list [x, ...$extra] becomes [x, a, b]; a scalar adds one item.
        // If the name is unknown, the text stays for a later round.
        const bool splices = item.scalar.starts_with(kSplice);
        if (const Node* spliced = splices ? wholeValue(item.scalar.substr(kSplice.size()), parameters) : nullptr) {
            if (spliced->isScalar()) {
                result.items.push_back(*spliced);
            } else {
                result.items.insert(result.items.end(), spliced->list().begin(), spliced->list().end());
            }
        } else {
            result.items.push_back(substitute(item, parameters));
        }
    }
}

void substituteMap(const Node& map, const Parameters& parameters, Node& result) {
    const Node* each = map.find("each");
    // The "each" is filled in first, since its list may itself be a parameter and the keys of its
    // items are the names to hide. Its own value still sees all the outer parameters.
    const Parameters narrowed = each ? withoutNamesOf(substitute(*each, parameters), parameters) : Parameters();
    for (const Node& entry : map.items) {
        const Parameters& visible = each && &entry != each ? narrowed : parameters;
        result.items.push_back(substitute(entry, visible));
        // Set after the copy, which has no key, or that of the parameter whose value it took.
        result.items.back().key = interpolate(entry.key, visible);
    }
}

}  // namespace

Node substitute(const Node& node, const Parameters& parameters) {
    if (const Node* value = wholeValue(node.scalar, parameters)) return *value;
    Node result{
        .kind = node.kind, .scalar = interpolate(node.scalar, parameters), .file = node.file, .line = node.line};
    result.items.reserve(node.items.size());
    if (node.isList()) substituteList(node, parameters, result);
    if (node.isMap()) substituteMap(node, parameters, result);
    return result;
}

std::vector<Parameters> repetitions(const Node& each) {
    // A flag serves as a condition: true gives one round and false none. A number gives that many,
    // with a negative one counting as 0, and a list gives one round per item.
    const bool isFlag = each.scalar == "true" || each.scalar == "false";
    const int count = isFlag            ? static_cast<int>(each.flag())
                      : each.isScalar() ? each.whole()
                                        : static_cast<int>(each.list().size());
    std::vector<Parameters> rounds(std::max(count, 0));
    for (int index = 0; index < count; ++index) {
        Parameters& round = rounds[index];
        round["index"] = each.withText(std::to_string(index));
        round["number"] = each.withText(std::to_string(index + 1));
        round["item"] = each.isList() ? each.items[index] : round["index"];
        if (!round["item"].isMap()) continue;
        // An item {name: a, hp: 3} also provides $name and $hp, which win over index and number if
        // they share a name. The loop reads from `each` because an entry called "item" would
        // overwrite round["item"] while it was being walked.
        for (const Node& entry : each.items[index].items) round[entry.key] = entry;
    }
    return rounds;
}

void closeParameters(Node& node) {
    for (Node& item : node.items) closeParameters(item);
    std::string& text = node.scalar;
    // The search resumes after the dollar that was kept, so the "$hp" left from "$$hp" is not
    // taken for a mention.
    for (std::size_t dollar = text.find('$'); dollar != std::string::npos; dollar = text.find('$', dollar + 1)) {
        const Mention mention = mentionAt(std::string_view(text).substr(dollar));
        if (mention.length > 0) node.fail(fmt::format("there is no parameter '{}'", mention.name));
        if (text.compare(dollar, 2, "$$") == 0) text.erase(dollar, 1);
    }
}

}  // namespace engine
