/*
 * Turns the ways that data names a text into folder and id numbers, and those into words. Keys are
 * searched in the shipped folders, while the words come from LanguageManager when there is one.
 * TextEntry adds strings made at run time, and TextField passes a reference on to two fields of
 * its owner.
 */
#include "core/text/TextRef.h"

#include "core/text/LanguageManager.h"
#include "core/text/TextDatas.h"

namespace QX::Generics {

namespace {

std::string unknownKey(const std::string& key) {
    return fmt::format("there is no text '{}'; write FILE.KEY for an entry of data/texts", key);
}

}  // namespace

std::optional<TextRef> TextRef::find(std::string_view key) {
    const auto& folders = globalTextDatas::shipped().textDatasList;
    for (int folder = 0; folder < countOf(folders); ++folder) {
        // The dot is part of the comparison, so 'racetrack.lap' does not match a folder named
        // 'race'. For 'race.lap' the prefix is 'race.' and 'lap' is looked up in that folder.
        const std::string prefix = folders[folder].name() + '.';
        if (!key.starts_with(prefix)) continue;
        const auto found = folders[folder]->idByKey.find(key.substr(prefix.size()));
        if (found != folders[folder]->idByKey.end()) return TextRef{folder, found->second};
    }
    return std::nullopt;
}

TextRef TextRef::named(const std::string& key) {
    if (const std::optional<TextRef> found = find(key)) return *found;
    throw DataError(unknownKey(key));
}

std::string TextRef::text() const {
    if (LanguageManager::instance) return LanguageManager::instance->String_ReturnText(listID, EntryID);
    // Before a LanguageManager exists, texts come out in language 0.
    return globalTextDatas::shipped().textOrError(listID, EntryID, 0);
}

void TextRef::read(const Node& node, const ReadContext&) {
    if (node.isScalar()) {
        const std::optional<TextRef> found = find(node.text());
        if (!found) node.fail(unknownKey(node.text()));
        *this = *found;
        return;
    }
    if (node.list().size() != 2) node.fail("a text is a key, or [folder, id]");
    *this = {node.list()[0].whole(), node.list()[1].whole()};
    // Testing language 0 is enough, since loading demands a text in each language for an entry.
    if (!globalTextDatas::shipped().find(listID, EntryID, 0)) {
        node.fail(fmt::format("there is no text {} in folder {}", EntryID, listID));
    }
}

std::string TextEntry::text() const {
    return TextType == kRuntimeString ? runtimeVariable : TextRef{whichTextData, whichTextID}.text();
}

void TextEntry::read(const Node& node, const ReadContext& context) {
    // Only a map with 'literal' makes a fixed string; any other node is read as a TextRef, with
    // its checks.
    const Node* literal = node.isMap() ? node.find("literal") : nullptr;
    *this = literal ? TextEntry(literal->text()) : TextEntry(readValue<TextRef>(node, context));
}

void TextField::read(const Node& node, const ReadContext& context) {
    isGiven_ = !node.isNull();
    // A null leaves the owner's folder and id as they were and marks the text as not given.
    if (!isGiven_) return;
    const auto reference = readValue<TextRef>(node, context);
    // These are references, so the assignments change the fields of the component that owns this
    // TextField.
    folder_ = reference.listID;
    id_ = reference.EntryID;
}

TextRef readRowWithText(const std::type_info& type, void* row, const Node& node, std::string_view key) {
    const Node* text = node.find(key);
    if (!text) node.fail(fmt::format("this row needs a '{}'", key));
    // The text is removed from a copy: the row's own reader does not meet that key, and the
    // caller's node stays whole.
    Node others = node;
    std::erase_if(others.items, [key](const Node& entry) { return entry.key == key; });
    TypeInfo::of(type).read(row, others, {});
    return readValue<TextRef>(*text);
}

}  // namespace QX::Generics
