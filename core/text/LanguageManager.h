#pragma once

#include "core/Game.h"

namespace QX::Generics {

struct globalTextDatas;

/// Keeps the player's language and resolves text references in it.
class LanguageManager : public Component {
public:
    static inline Ref<LanguageManager> instance;

    int currentLanguage = 0;
    Asset<globalTextDatas> _GlobalTextDatas;
    /// Raised once the texts that follow the language are refreshed, for code that writes words of its own.
    Event<> AllTextsUpdated;

    bool Bool_InitLanguage();
    bool Bool_UpdateSelectedLanguage(int value, bool b_UpdateAllTexts);
    bool Bool_UpdateAllTexts();
    void nextLanguage();
    std::string String_ReturnText(int folder, int id) const;

private:
    void onCreate() override;
};

}  // namespace QX::Generics
