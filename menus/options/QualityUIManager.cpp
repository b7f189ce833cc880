/*
 * Steps the engine's quality level through the rows of idTextList and shows the text of the
 * matching row. Each choice takes effect at once, while storeChosenLevel copies the level to the
 * player's preferences as a separate step.
 */
#include "menus/options/QualityUIManager.h"

#include "career/prefs/PlayerPrefHandler.h"
#include "core/idioms/Gate.h"
#include "core/idioms/Singleton.h"
#include "core/text/CurrentText.h"
#include "engine/render/Quality.h"

namespace QX::Generics {

namespace {

void logAtLevel(int level, std::string_view name) {
    // Of the three calls for low, medium and high, only the one whose level is current logs.
    if (quality().level() == level) logInfo("{}", name);
}

}  // namespace

REGISTER(QualityUIManager::idText) {
    FIELDS(name, selectedQuality);
}

REGISTER(QualityUIManager) {
    FIELDS(idTextList, qualityText, InitQuality);
    METHODS(B_InitQuality, InitQualitySettingsOnScreen, ChooseQualitySettings, ExitAudioMenu, storeChosenLevel,
            URPShadowDistanceLow, URPShadowDistanceMedium, URPShadowDistanceHigh, InitResolution);
}

void QualityUIManager::idText::read(const Node& node, const ReadContext&) {
    const TextRef given = readRowWithText(typeid(*this), this, node, "text");
    listID = given.listID;
    entryID = given.EntryID;
}

void QualityUIManager::onCreate() {
    keepFirst(instance, *this);
}

bool QualityUIManager::B_InitQuality() {
    InitQualitySettingsOnScreen(quality().level());
    return true;
}

void QualityUIManager::InitQualitySettingsOnScreen(int tmpQuality) {
    const auto entry = std::ranges::find(idTextList, tmpQuality, &idText::selectedQuality);
    // A level without a row changes neither the text, the position nor the engine's level, yet
    // InitQuality is still raised.
    if (entry != idTextList.end()) {
        qualityText->NewTextWithSpecificID(entry->entryID, entry->listID);
        currentSelectedQualityInIDTextList = static_cast<int>(entry - idTextList.begin());
        quality().setLevel(tmpQuality);
    }
    InitQuality.raise();
}

void QualityUIManager::ChooseQualitySettings(int dir) {
    // Set only here and not in B_InitQuality, so merely displaying the level does not overwrite
    // the stored setting.
    hasChosen_ = true;
    currentSelectedQualityInIDTextList = wrapIndex(currentSelectedQualityInIDTextList + dir, countOf(idTextList));
    // The row is found again by its level, so each level should occur once: with levels 0, 1, 1, a
    // step on from row 1 finds row 1 again.
    InitQualitySettingsOnScreen(idTextList.at(currentSelectedQualityInIDTextList).selectedQuality);
}

void QualityUIManager::storeChosenLevel() {
    if (hasChosen_) playerPrefs().qualitySettings = quality().level();
}

void QualityUIManager::ExitAudioMenu() {
    endPageCustomPart();
}

void QualityUIManager::URPShadowDistanceLow(int /*value*/) {
    logAtLevel(0, "Low");
}

void QualityUIManager::URPShadowDistanceMedium(int /*value*/) {
    logAtLevel(1, "Medium");
}

void QualityUIManager::URPShadowDistanceHigh(int /*value*/) {
    logAtLevel(2, "High");
}

}  // namespace QX::Generics
