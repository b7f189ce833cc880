#pragma once

#include "core/Game.h"

namespace QX::Generics {

class CurrentText;

/// The options page's choice of language.
class GOpUIManager : public Component {
public:
    struct singleLanguage {
        /// Language c shows label c of entry c.
        std::vector<std::string> languageList;
    };

    static inline Ref<GOpUIManager> instance;

    Ref<CurrentText> currentText;
    std::vector<singleLanguage> singleLanguageList;

    bool B_InitLanguage();
    void NextLanguage() { stepLanguage(1); }
    void PreviousLanguage() { stepLanguage(-1); }

private:
    void onCreate() override;
    void stepLanguage(int step);
};

}  // namespace QX::Generics
