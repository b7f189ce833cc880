/*
 * Turns JSON text into a tree of Json values and back, with nlohmann's ordered document as the
 * step between, so that members keep their order. Parsing builds that document whole and then
 * copies it, kind by kind, into the variant; dumping goes the other way through the public
 * readers. Those readers never fail: a value of another kind gives nothing, or a shared empty one.
 */
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

// Values are copied and freed by recursion, which a hostile text must not be able to drive through the stack.
constexpr int kDeepestNesting = 64;

// A whole number outside the range of int becomes a decimal: 7 stays an int, 3000000000 becomes
// 3e9, and 7.0 is a decimal because of how it is written.
Json fromNumber(const Document& number) {
    const double value = number.get<double>();
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return number.is_number_integer() && fits ? Json(static_cast<int>(value)) : Json(value);
}

Json fromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_number()) return fromNumber(document);
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json::List items;
        for (const Document& item : document) items.push_back(fromDocument(item));
        return items;
    }
    if (!document.is_object()) return {};
    Json object = Json::object();
    for (const auto& member : document.items()) object.set(member.key(), fromDocument(member.value()));
    return object;
}

Document toDocument(const Json& value) {
    if (const auto flag = value.flag()) return *flag;
    // Must be asked before the decimal, which answers for whole numbers too: 3 would be written as
    // 3.0 and read back as another kind.
    if (const auto whole = value.whole()) return *whole;
    if (const auto decimal = value.decimal()) return *decimal;
    if (const auto text = value.text()) return *text;
    if (value.isNull()) return nullptr;
    Document document = value.isList() ? Document::array() : Document::object();
    // At most one of these two loops runs, since each list is empty for a value of the other kind.
    for (const Json& item : value.items()) document.push_back(toDocument(item));
    for (const Json::Member& member : value.members()) document[member.name] = toDocument(member.value);
    return document;
}

template <class T, class Variant>
std::optional<T> optionalOf(const Variant& value) {
    const T* held = std::get_if<T>(&value);
    return held ? std::optional<T>(*held) : std::nullopt;
}

// The empty one is static, so the reference returned outlives the call.
template <class T, class Variant>
const T& orEmpty(const Variant& value) {
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
// Without this one, a string literal would convert to bool.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(List items) : value_(std::move(items)) {}

Json Json::object() {
    Json object;
    object.value_ = Members();
    return object;
}

std::optional<Json> Json::parse(std::string_view text) {
    bool tooDeep = false;
    const auto keep = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        // Once one value is too deep, everything after it is refused as well, so the tree grows no
        // deeper.
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    const Document document = Document::parse(text, keep, /*allow_exceptions=*/false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return fromDocument(document);
}

// Bytes that are not UTF-8 become the replacement character, where the library would otherwise
// throw.
std::string Json::dump() const {
    return toDocument(*this).dump(-1, ' ', /*ensure_ascii=*/false, Document::error_handler_t::replace);
}

std::optional<bool> Json::flag() const {
    return optionalOf<bool>(value_);
}

std::optional<int> Json::whole() const {
    return optionalOf<int>(value_);
}

std::optional<double> Json::decimal() const {
    if (const auto number = whole()) return *number;
    return optionalOf<double>(value_);
}

std::optional<std::string> Json::text() const {
    return optionalOf<std::string>(value_);
}

const Json::List& Json::items() const {
    return orEmpty<List>(value_);
}

const Json::Members& Json::members() const {
    return orEmpty<Members>(value_);
}

// A missing name gives a lasting null, so lookups can be chained: value["a"]["b"] is null even
// without "a".
const Json& Json::operator[](std::string_view name) const {
    static const Json missing;
    const auto found = std::ranges::find(members(), name, &Member::name);
    return found == members().end() ? missing : found->value;
}

// A replaced member keeps its place and a new one goes last. What a list or text held before is
// lost.
Json& Json::set(std::string_view name, Json value) {
    if (!isObject()) value_ = Members();
    Members& members = std::get<Members>(value_);
    auto found = std::ranges::find(members, name, &Member::name);
    if (found == members.end()) found = members.insert(found, {std::string(name)});
    found->value = std::move(value);
    return *this;
}

}  // namespace engine
