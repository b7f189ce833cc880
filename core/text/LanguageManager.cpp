/*
 * Holds the chosen language, keeps it in the preferences and answers text lookups with it. Each
 * change goes through Bool_UpdateSelectedLanguage, which can then have the labels rebuild their
 * texts and raise AllTextsUpdated.
 */
#include "core/text/LanguageManager.h"

#include "core/idioms/Singleton.h"
#include "core/text/CurrentText.h"
#include "core/text/TextDatas.h"
#include "engine/storage/KeyValueStore.h"

namespace QX::Generics {

namespace {

constexpr std::string_view kLanguageKey = "LG";

}  // namespace

REGISTER(LanguageManager) {
    FIELDS(currentLanguage, _GlobalTextDatas);
    METHODS(Bool_InitLanguage, Bool_UpdateAllTexts, nextLanguage);
}

void LanguageManager::onCreate() {
    keepOnly(instance, *this);
}

bool LanguageManager::Bool_InitLanguage() {
    // In a language that the game does not have, no text could be read, not even those that lead to the options.
    const int stored = prefs().getInt(kLanguageKey);
    return Bool_UpdateSelectedLanguage(stored >= 0 && stored < TextDatas::kLanguageCount ? stored : 0, false);
}

bool LanguageManager::Bool_UpdateSelectedLanguage(int value, bool b_UpdateAllTexts) {
    prefs().setInt(kLanguageKey, value);
    // This must be set before the refresh, because the labels resolve their references through
    // currentLanguage.
    currentLanguage = value;
    if (b_UpdateAllTexts) Bool_UpdateAllTexts();
    return true;
}

bool LanguageManager::Bool_UpdateAllTexts() {
    for (const Ref<CurrentText>& text : findComponents<CurrentText>(Search::All)) {
        // Labels that code fills are left out here; their owners can write them again when the
        // event below is raised.
        if (text->bUpdateDependingLanguage) text->UpdateText();
    }
    AllTextsUpdated.raise();
    return true;
}

void LanguageManager::nextLanguage() {
    // With two languages, 0 goes to 1, and 1 + 1 = 2 wraps to 0.
    Bool_UpdateSelectedLanguage(wrapIndex(currentLanguage + 1, TextDatas::kLanguageCount), true);
}

std::string LanguageManager::String_ReturnText(int folder, int id) const {
    return _GlobalTextDatas->textOrError(folder, id, currentLanguage);
}

}  // namespace QX::Generics
