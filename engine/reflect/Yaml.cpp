/*
 * Turns YAML text into a tree of `Node`s in one pass over the parser's events. A scalar, null or
 * alias goes to its parent at once, while a list or map waits on a stack until its end event and
 * is then added the same way. Whatever arrives while the stack is empty becomes the document. Both
 * entry points lead to `parse`, which turns the parser's exceptions into `DataError` with file and
 * line.
 */
#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

#include "engine/reflect/Node.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Builds nodes straight from the parser's events, which is several times faster than the library's own tree.
class NodeBuilder : public YAML::EventHandler {
public:
    explicit NodeBuilder(const std::string& fileName) : file_(std::make_shared<const std::string>(fileName)) {
        // Text that holds no document raises no node events; the node returned then still names
        // its file.
        document_.file = file_;
    }

    Node takeDocument() { return std::move(document_); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(at(mark, Node::Kind::Null), anchor); }
    // The copy gets no anchor of its own, and what is inside it keeps the lines where it was first
    // written.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { add(anchors_[anchor], YAML::NullAnchor); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = at(mark, Node::Kind::Scalar);
        node.scalar = text;
        add(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({at(mark, Node::Kind::List), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({at(mark, Node::Kind::Map), anchor});
    }

    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

private:
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        // The key read last, while its value is still to come; unused in a list.
        std::optional<Node> key;
    };

    Node at(const YAML::Mark& mark, Node::Kind kind) const {
        // The parser counts lines from 0.
        return {.kind = kind, .file = file_, .line = mark.line + 1};
    }

    void close() {
        Open finished = std::move(open_.back());
        // The parent must be on top before `add` runs, or the node would go into its own emptied
        // entry.
        open_.pop_back();
        add(std::move(finished.node), finished.anchor);
    }

    void add(Node node, YAML::anchor_t anchor) {
        // A list or map gets here only once closed, so the stored copy is whole. It is taken
        // before the node is moved away.
        if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
        if (open_.empty()) {
            document_ = std::move(node);
        } else if (open_.back().node.isList()) {
            open_.back().node.items.push_back(std::move(node));
        } else {
            addToMap(open_.back(), std::move(node));
        }
    }

    static void addToMap(Open& map, Node node) {
        // Nodes reach a map as key, value, key, value. For `a: 1`, the first call stores `a` and
        // the second adds the `1` under it.
        if (!map.key) {
            if (map.node.find(node.text())) node.fail(fmt::format("'{}' is given twice", node.scalar));
            map.key = std::move(node);
            return;
        }
        node.key = std::move(map.key->scalar);
        node.line = map.key->line;
        map.key.reset();
        map.node.items.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Node> anchors_;
    Node document_;
};

Node parse(std::istream& stream, const std::string& fileName) {
    NodeBuilder builder(fileName);
    try {
        // One call handles one document, so whatever follows the first is not read.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg), true);
    }
    return builder.takeDocument();
}

}  // namespace

Node parseYaml(const std::string& text, const std::string& fileName) {
    std::istringstream stream(text);
    return parse(stream, fileName);
}

Node parseYamlFile(const std::filesystem::path& path) {
    const NeededFile file = readNeededFile(path);
    if (!file.contents) throw DataError(file.whyUnreadable);
    return parseYaml(*file.contents, path.string());
}

}  // namespace engine
