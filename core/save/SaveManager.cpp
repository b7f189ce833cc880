/*
 * Stores and loads one text for each save name, either wrapped in a small JSON file or as an entry
 * of the key-value store. When a reader finds a save damaged, the stored text is first copied
 * under a numbered name. If that copy cannot be written, its name is remembered, and the next save
 * under the original name is queued behind it. `SaveReading` ties the steps together: it loads on
 * construction, and its `finish` asks for the copy.
 */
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

// Tells `readJsonFile` what a save has to look like: a `data` member that holds text.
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
    // Drops the result, so a caller that has to know about a failed write uses the other method.
    saveAndReturnTrueAFterSaveProcess(s_ObjectsDatas, s_fileName);
}

bool SaveManager::saveAndReturnTrueAFterSaveProcess(const std::string& s_ObjectsDatas, const std::string& s_fileName) {
    return store(s_ObjectsDatas, s_fileName, unwrittenCopyOf(s_fileName));
}

bool SaveManager::store(const std::string& text, const std::string& saveName,
                        const std::optional<std::string>& afterCopy) {
    if (WhichDataType == kInFiles) {
        // The waiting copy is named as a file, so that the new text cannot overwrite the damaged
        // one before the copy is on disk.
        const auto after = afterCopy ? std::optional(saveFile(*afterCopy)) : std::nullopt;
        return unsavedFiles().save(saveFile(saveName), Json::object().set(kEnvelopeMember, text).dump(), after);
    }
    // The copy is in the same file, which takes both at once.
    prefs().setString(saveName, text);
    return prefs().save();
}

std::optional<std::string> SaveManager::unwrittenCopyOf(const std::string& saveName) {
    const auto copy = unwrittenCopies_.find(saveName);
    if (copy == unwrittenCopies_.end()) return std::nullopt;
    // While the file is still held as unsaved, the copy has not reached the disk and the save must
    // wait for it. Otherwise the entry has done its work and is erased, and later saves go
    // straight through.
    if (WhichDataType == kInFiles && unsavedFiles().holds(saveFile(copy->second))) return copy->second;
    unwrittenCopies_.erase(copy);
    return std::nullopt;
}

std::string SaveManager::LoadDAT(const std::string& s_fileName) const {
    if (WhichDataType != kInFiles) return prefs().getString(s_fileName);
    const std::optional<Json> envelope = readJsonFile(saveFile(s_fileName), isEnvelope);
    // A missing file and an empty stored text both come back as an empty string.
    return envelope ? (*envelope)[kEnvelopeMember].text().value_or("") : "";
}

// Tries `.damaged1`, `.damaged2` and so on until a name is free or already holds this text.
// Loading the same damaged save twice thus adds no second copy, while a different damaged text
// gets the next number.
void SaveManager::keepDamagedCopy(const std::string& s_fileName) {
    const std::string damaged = LoadDAT(s_fileName);
    for (int number = 1;; ++number) {
        const std::string copyName = fmt::format("{}.damaged{}", s_fileName, number);
        const std::string earlierCopy = LoadDAT(copyName);
        if (earlierCopy == damaged) return;
        if (!earlierCopy.empty()) continue;
        logWarning("The save {} could be read only in part; keeping a copy as {}", s_fileName, copyName);
        // A refused copy is remembered under the name of the save, which is how the next
        // `saveAndReturnTrueAFterSaveProcess` finds it.
        if (!store(damaged, copyName)) unwrittenCopies_.insert_or_assign(s_fileName, copyName);
        return;
    }
}

// `saveName_` is declared before `text_` and so is set first. The load has to use the member,
// because the parameter has been moved from by then.
SaveReading::SaveReading(std::string saveName)
    : saveName_(std::move(saveName)), text_(SaveManager::instance->LoadDAT(saveName_)) {}

void SaveReading::finish(bool wasSound) const {
    if (!wasSound && !isEmpty()) SaveManager::instance->keepDamagedCopy(saveName_);
}

// The strings are taken by value so that the routine owns them, even if it runs after the caller's
// own are gone.
Routine saveAndWaitOutTheFrame(std::string text, std::string saveName) {
    SaveManager::instance->saveAndReturnTrueAFterSaveProcess(text, saveName);
    co_await nextFrame();
}

}  // namespace QX::Generics
