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
    METHODS(Bool_InitLanguage, Bool_UpdateAllTexts);
}

void LanguageManager::onCreate() {
    keepOnly(instance, *this);
}

bool LanguageManager::Bool_InitLanguage() {
    if (!prefs().has(kLanguageKey)) return Bool_UpdateSelectedLanguage(0, false);
    currentLanguage = prefs().getInt(kLanguageKey);
    return true;
}

bool LanguageManager::Bool_UpdateSelectedLanguage(int value, bool b_UpdateAllTexts) {
    prefs().setInt(kLanguageKey, value);
    currentLanguage = value;
    if (b_UpdateAllTexts) Bool_UpdateAllTexts();
    return true;
}

bool LanguageManager::Bool_UpdateAllTexts() {
    for (const Ref<CurrentText>& text : findComponents<CurrentText>(Search::All)) {
        if (text->bUpdateDependingLanguage) text->UpdateText();
    }
    return true;
}

std::string LanguageManager::String_ReturnText(int folder, int id) const {
    return _GlobalTextDatas->textOrError(folder, id, currentLanguage);
}

}  // namespace QX::Generics
