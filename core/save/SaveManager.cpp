#include "core/save/SaveManager.h"

#include "core/idioms/Singleton.h"
#include "engine/reflect/ArgumentList.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/UnsavedFiles.h"

namespace QX::Generics {

namespace {

constexpr std::string_view kEnvelopeMember = "data";

std::filesystem::path saveFile(const std::string& saveName) {
    return userFile(saveName + std::string(DataFolder::kSaveExtension));
}

bool isEnvelope(const Json& json) {
    return json[kEnvelopeMember].text().has_value();
}

}  // namespace

REGISTER(SaveManager) {
    FIELDS(WhichDataType);
    METHODS_WITH_LIST(saveDAT);
}

void SaveManager::onCreate() {
    keepOnly(instance, *this);
}

void SaveManager::saveDAT(const std::string& s_ObjectsDatas, const std::string& s_fileName) {
    saveAndReturnTrueAFterSaveProcess(s_ObjectsDatas, s_fileName);
}

bool SaveManager::saveAndReturnTrueAFterSaveProcess(const std::string& s_ObjectsDatas, const std::string& s_fileName) {
    if (awaitingCopy_.contains(s_fileName) && !copyAside(s_fileName)) return false;
    awaitingCopy_.erase(s_fileName);
    return store(s_ObjectsDatas, s_fileName);
}

bool SaveManager::store(const std::string& text, const std::string& saveName) {
    if (WhichDataType == kInFiles)
        return unsavedFiles().save(saveFile(saveName), Json::object().set(kEnvelopeMember, text).dump());
    prefs().setString(saveName, text);
    return prefs().save();
}

std::string SaveManager::LoadDAT(const std::string& s_fileName) const {
    if (WhichDataType != kInFiles) return prefs().getString(s_fileName);
    const std::optional<Json> envelope = readJsonFile(saveFile(s_fileName), isEnvelope);
    return envelope ? (*envelope)[kEnvelopeMember].text().value_or("") : "";
}

void SaveManager::keepDamagedCopy(const std::string& s_fileName) {
    if (!copyAside(s_fileName)) awaitingCopy_.insert(s_fileName);
}

bool SaveManager::copyAside(const std::string& saveName) {
    const std::string damaged = LoadDAT(saveName);
    for (int number = 1;; ++number) {
        const std::string copyName = fmt::format("{}.damaged{}", saveName, number);
        const std::string earlierCopy = LoadDAT(copyName);
        if (earlierCopy == damaged) return true;
        if (!earlierCopy.empty()) continue;
        logWarning("The save {} could be read only in part; keeping a copy as {}", saveName, copyName);
        return store(damaged, copyName);
    }
}

SaveReading::SaveReading(std::string saveName)
    : saveName_(std::move(saveName)), text_(SaveManager::instance->LoadDAT(saveName_)) {}

void SaveReading::finish(bool wasSound) const {
    if (!wasSound && !isEmpty()) SaveManager::instance->keepDamagedCopy(saveName_);
}

Routine saveWithRetries(std::string text, std::string saveName) {
    SaveManager::instance->saveAndReturnTrueAFterSaveProcess(text, saveName);
    co_await nextFrame();
}

}  // namespace QX::Generics
