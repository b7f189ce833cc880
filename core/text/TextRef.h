#pragma once

#include <optional>
#include <string>

#include "core/Game.h"

namespace QX::Generics {

/// A text by folder and id. Data writes its key, `race.lap`, or its numbers, `[0, 181]`; both are checked at load.
struct TextRef {
    int listID = 0;
    int EntryID = 0;

    static std::optional<TextRef> find(std::string_view key);
    /// Throws `DataError` for an unknown key.
    static TextRef named(const std::string& key);
    /// In the current language.
    std::string text() const;
    void read(const Node& node, const ReadContext& context);
};

/// One part of a composed text: a text reference, or a string made while the game runs.
/// Data writes a reference as for `TextRef`, and a string as `{literal: "/"}`.
struct TextEntry {
    static constexpr int kReference = 0;
    static constexpr int kRuntimeString = 1;

    int TextType = kReference;
    int whichTextData = 0;
    int whichTextID = 0;
    std::string runtimeVariable;

    TextEntry() = default;
    TextEntry(int folder, int id) : whichTextData(folder), whichTextID(id) {}
    TextEntry(TextRef reference) : TextEntry(reference.listID, reference.EntryID) {}
    TextEntry(std::string text) : TextType(kRuntimeString), runtimeVariable(std::move(text)) {}

    std::string text() const;
    void read(const Node& node, const ReadContext& context);
};

/// Lets data set a component's folder and id fields through one `TextRef`: `TextField text{folder, id};`
class TextField {
public:
    TextField(int& folder, int& id) : folder_(folder), id_(id) {}

    void read(const Node& node, const ReadContext& context);
    void copyFrom(const TextField& original, const CopyMap&) { isGiven_ = original.isGiven_; }
    bool isGiven() const { return isGiven_; }

private:
    int& folder_;
    int& id_;
    bool isGiven_ = false;
};

/// For a record's row: reads the fields of `row` from `node`, and the `TextRef` under `key` apart.
TextRef readRowWithText(const std::type_info& type, void* row, const Node& node, std::string_view key);

}  // namespace QX::Generics
