/*
 * Loads text folders from data and looks texts up by folder, id and language. Loading checks each
 * entry and fills two views of a folder: a list indexed by id, and a map from key to id. Lookups
 * test each index, so a wrong reference gives null or an error text.
 */
#include "core/text/TextDatas.h"

#include "engine/base/Strings.h"

namespace QX::Generics {

namespace {

constexpr int kHighestId = 9999;

/// An entry reads `id: [key, English, French]`.
void addEntry(TextDatas& folder, const Node& entry) {
    // A key that is not a number becomes -1 and fails the same range check as a negative id.
    const int id = parseInt(entry.key).value_or(-1);
    if (id < 0 || id > kHighestId) entry.fail(fmt::format("'{}' is not a text id", entry.key));
    const std::vector<Node>& items = entry.list();
    if (countOf(items) != TextDatas::kLanguageCount + 1) {
        entry.fail("a text is [key, English, French]; put quotes around one that has a comma");
    }

    // Ids may come in any order and leave gaps. Id 5 in an empty folder makes six places, and 0 to
    // 4 stay without languages until an entry fills them.
    if (id >= countOf(folder.TextsList)) folder.TextsList.resize(id + 1);
    // Taken after the resize, which can move the elements and would leave an earlier reference
    // dangling.
    std::vector<std::string>& languages = folder.TextsList[id].multiLanguage;
    if (!languages.empty()) entry.fail(fmt::format("the id {} is used twice", id));
    if (!folder.idByKey.emplace(items[0].text(), id).second) {
        entry.fail(fmt::format("the key '{}' is used twice", items[0].text()));
    }
    // Item 0 is the key, so the languages start at item 1 and English lands at index 0.
    for (int i = 1; i < countOf(items); ++i) languages.push_back(items[i].text());
}

}  // namespace

REGISTER(globalTextDatas) {
    FIELDS(textDatasList);
}

std::shared_ptr<TextDatas> TextDatas::load(const std::string& name) {
    auto folder = std::make_shared<TextDatas>();
    for (const Node& entry : assetNode("texts", name).entries()) addEntry(*folder, entry);
    return folder;
}

const globalTextDatas& globalTextDatas::shipped() {
    return *Asset<globalTextDatas>::named("texts");
}

const std::string* globalTextDatas::find(int folder, int id, int language) const {
    if (!hasIndex(textDatasList, folder) || !hasIndex(textDatasList[folder]->TextsList, id)) return nullptr;
    const std::vector<std::string>& languages = textDatasList[folder]->TextsList[id].multiLanguage;
    // An id in a gap has an empty list, so it gives null like an id beyond the end.
    return hasIndex(languages, language) ? &languages[language] : nullptr;
}

std::string globalTextDatas::textOrError(int folder, int id, int language) const {
    const std::string* text = find(folder, id, language);
    return text ? *text : "Error: Text Doesn't Exist";
}

}  // namespace QX::Generics
