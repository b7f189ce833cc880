/*
 * Steps the current language through the entries of singleLanguageList, shows its label and passes
 * the choice on to LanguageManager.
 */
#include "menus/options/GOpUIManager.h"

#include "core/idioms/Singleton.h"
#include "core/text/CurrentText.h"
#include "core/text/LanguageManager.h"

namespace QX::Generics {

REGISTER(GOpUIManager::singleLanguage) {
    FIELDS(languageList);
}

REGISTER(GOpUIManager) {
    FIELDS(currentText, singleLanguageList);
    METHODS(B_InitLanguage, NextLanguage, PreviousLanguage);
}

void GOpUIManager::onCreate() {
    keepFirst(instance, *this);
}

bool GOpUIManager::B_InitLanguage() {
    const int language = LanguageManager::instance->currentLanguage;
    // A language without an entry leaves the displayed text as it is.
    if (hasIndex(singleLanguageList, language)) {
        currentText->showString(singleLanguageList[language].languageList.at(language));
    }
    return true;
}

void GOpUIManager::stepLanguage(int step) {
    // A reference, so the assignment below already changes the manager's language before
    // B_InitLanguage reads it. With three entries, stepping back from 0 gives 2.
    int& language = LanguageManager::instance->currentLanguage;
    language = wrapIndex(language + step, countOf(singleLanguageList));
    B_InitLanguage();
    LanguageManager::instance->Bool_UpdateSelectedLanguage(language, true);
}

}  // namespace QX::Generics
