/*
 * Joins the texts of the section writers into one progression record, and splits a stored record
 * again for the section readers. The two method lists are matched by position, so an entry moved
 * in one has to move in the other. A load gathers damage from the shape of the record and from the
 * readers in one flag, which decides at the end whether a copy of the save is kept.
 */
#include "core/save/LoadSavePlayerProgession.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Singleton.h"
#include "core/save/CanvasAutoSave.h"
#include "core/save/SaveManager.h"
#include "engine/base/Strings.h"

namespace QX::Generics {

namespace {

constexpr char kSectionEnd = '|';
constexpr float kIndicatorSeconds = 0.5F;

}  // namespace

REGISTER(LoadSavePlayerProgession) {
    FIELDS(currentSelectedSlot, methodsListSave, methodsListLoad, SaveName);
    METHODS(SaveInfoPlayer, B_LoadPlayerProgression, SavePlayerProgression);
}

void LoadSavePlayerProgession::checkData() const {
    if (methodsListSave.size() != methodsListLoad.size()) throw DataError("each section needs a writer and a reader");
}

void LoadSavePlayerProgession::onCreate() {
    keepOnly(instance, *this);
}

std::string LoadSavePlayerProgession::progressionSaveName() const {
    return fmt::format("PP_{}", currentSelectedSlot);
}

std::string LoadSavePlayerProgession::leaderboardSaveName() const {
    return fmt::format("TL_{}", currentSelectedSlot);
}

std::string LoadSavePlayerProgession::SaveInfoPlayer() const {
    std::string record;
    for (int i = 0; i < methodsListSave.size(); ++i) {
        // The end mark follows the last section too, which lets a load tell a whole record from
        // one cut short. A section must not contain the mark itself.
        record += CallMethods_Pc::Call_One_String_Method(methodsListSave, i) + kSectionEnd;
    }
    return record;
}

bool LoadSavePlayerProgession::B_LoadPlayerProgression() {
    return loadInProgress.step(*this, load());
}

bool LoadSavePlayerProgession::hasItsSections(const std::vector<std::string>& pieces) const {
    // A whole record has one piece more than it has sections, an empty one. A newer game may have written one more
    // section, which is not read.
    const int unread = countOf(pieces) - 1 - methodsListLoad.size();
    // With two readers, `a|b|` splits into three pieces and leaves 0 unread, and `a|b|c|` leaves
    // 1. `a|b` fails because its last piece is not empty, and `a|` because it gives -1.
    return pieces.back().empty() && (unread == 0 || unread == 1);
}

Routine LoadSavePlayerProgession::load() {
    const SaveReading saved(SaveName + std::to_string(currentSelectedSlot));
    const std::vector<std::string> sections = split(saved.text(), kSectionEnd);
    // Set before the readers run, since they may raise the flag through `reportDamage()` and a
    // later assignment would wipe that out.
    isDamaged_ = !saved.isEmpty() && !hasItsSections(sections);
    co_await until([&] { return CallMethods_Pc::Call_A_Method_LoadInfoPlayer(methodsListLoad, sections); });
    saved.finish(!isDamaged_);
}

void LoadSavePlayerProgession::SavePlayerProgression() {
    startRoutine(autoSave());
}

Routine LoadSavePlayerProgession::store() const {
    // The record is built when this is called, not when the routine runs, so later changes to the
    // game are not in it.
    return saveAndWaitOutTheFrame(SaveInfoPlayer(), progressionSaveName());
}

Routine LoadSavePlayerProgession::autoSave() {
    // The gate closes before the record is built and opens last, after the indicator has had its
    // half second.
    setPlayerAvailable(false);
    CanvasAutoSave::showIndicator(true);
    co_await store();
    co_await seconds(kIndicatorSeconds);
    CanvasAutoSave::showIndicator(false);
    setPlayerAvailable(true);
}

}  // namespace QX::Generics
