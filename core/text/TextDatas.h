#pragma once

#include <map>

#include "core/Game.h"

namespace QX::Generics {

/// One text folder, a file of data/texts.
struct TextDatas {
    struct cTexts {
        /// By language; empty for an id that the folder does not use.
        std::vector<std::string> multiLanguage;
    };

    static constexpr int kLanguageCount = 2;

    std::vector<cTexts> TextsList;
    std::map<std::string, int, std::less<>> idByKey;

    static std::shared_ptr<TextDatas> load(const std::string& name);
};

/// The text folders, by number.
struct globalTextDatas : Record {
    std::vector<Asset<TextDatas>> textDatasList;

    /// The game's own, records/texts.
    static const globalTextDatas& shipped();
    /// None when there is no such text.
    const std::string* find(int folder, int id, int language) const;
    std::string textOrError(int folder, int id, int language) const;
};

}  // namespace QX::Generics
