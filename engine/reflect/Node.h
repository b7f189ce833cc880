#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Wrong data. Its text reads "file:line: what is wrong" by the time it leaves the loader.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message, bool hasPlace = false)
        : std::runtime_error(message), hasPlace_(hasPlace) {}
    bool hasPlace() const { return hasPlace_; }

private:
    bool hasPlace_;
};

/// A piece of a data file that remembers where it was written. Every accessor throws `DataError` on a wrong shape.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string scalar;
    /// The entries of a list or a map, in the order written.
    std::vector<Node> items;
    /// Set on the entries of a map.
    std::string key;
    std::shared_ptr<const std::string> file;
    int line = 0;

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    const std::string& text() const;
    bool flag() const;
    int whole() const;
    float decimal() const;
    /// Null reads as an empty list, and as an empty map.
    const std::vector<Node>& list() const;
    const std::vector<Node>& entries() const;
    const Node* find(std::string_view name) const;
    Node* find(std::string_view name);

    /// A scalar that counts as written where this node is.
    Node withText(std::string text) const;
    [[noreturn]] void fail(std::string_view message) const;
};

Node parseYaml(const std::string& text, const std::string& fileName);
Node parseYamlFile(const std::filesystem::path& path);

}  // namespace engine
