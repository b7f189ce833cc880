#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. Reading never fails: what is missing or of another kind reads as null, empty or nothing.
class Json {
public:
    struct Member;
    using List = std::vector<Json>;
    /// In the order written.
    using Members = std::vector<Member>;

    Json();
    Json(bool value);
    Json(int value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(List items);
    static Json object();

    /// Nothing when `text` is not JSON, or is nested absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    /// Without any white space between the tokens.
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isList() const { return std::holds_alternative<List>(value_); }
    bool isObject() const { return std::holds_alternative<Members>(value_); }

    std::optional<bool> flag() const;
    /// Only a number written without a fraction, which fits.
    std::optional<int> whole() const;
    /// Any number.
    std::optional<double> decimal() const;
    std::optional<std::string> text() const;
    const List& items() const;
    const Members& members() const;
    const Json& operator[](std::string_view name) const;

    /// Adds or replaces a member; any other kind of value becomes an object first.
    Json& set(std::string_view name, Json value);

private:
    std::variant<std::monostate, bool, int, double, std::string, List, Members> value_;
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace engine
