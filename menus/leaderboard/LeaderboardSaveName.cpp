/*
 * Runs the naming step after a time trial and puts the result on the current track's list.
 * InitTimeTrialResult opens the step, the wheel methods edit sCurrentName, and DisplayTimeScore
 * reads the race time into timeScore, which Validate later enters, so it has to run before
 * Validate. Validate closes the step and raises savePlayerTimeAndName; writing the records to
 * storage is left to SavePlayerTimeAndName, which sorts and trims the list first. The position and
 * insertion lookups rely on the list being sorted by time.
 */
#include "menus/leaderboard/LeaderboardSaveName.h"

#include "core/idioms/Idioms.h"
#include "core/save/CanvasAutoSave.h"
#include "core/save/LoadSavePlayerProgession.h"
#include "core/save/SaveManager.h"
#include "core/text/CurrentText.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/graphics/Text.h"
#include "menus/results/ResultTable.h"
#include "menus/results/TTOpening.h"

namespace QX::Generics {

namespace {

constexpr char kLastNameKey[] = "LastTimeTrialPlayer";
constexpr char kNoName[] = "-";
constexpr float kIndicatorSeconds = 1;

// Gives the live list of the selected track, so callers change the records themselves and not a
// copy.
std::vector<GameModeTimeTrial::leadEntry>& trackEntries() {
    return GameModeTimeTrial::instance->listLeaderboardByTrack.at(LeaderboardSaveName::ReturnCurrentTrackID())
        .listLeadEntry;
}

// The stores run one after the other: the progression first, then the leaderboards under their own
// save name.
Routine saveRecords() {
    LoadSavePlayerProgession& saves = *LoadSavePlayerProgession::instance;
    CanvasAutoSave::showIndicator(true);
    co_await saves.store();
    co_await saveAndWaitOutTheFrame(GameModeTimeTrial::instance->SaveLeaderboards(), saves.leaderboardSaveName());
    // Keeps the indicator up for a second after the last store, so that even a quick save can be
    // seen.
    co_await seconds(kIndicatorSeconds);
    CanvasAutoSave::showIndicator(false);
}

}  // namespace

REGISTER(LeaderboardSaveName) {
    FIELDS(MaxLetter, arrChara, txt_Center, OffsetLetter, StartChara, txtPlayerName, txt_Leaderboard_Score, tOpening,
           objBestScore, maxEntries, savePlayerTimeAndName);
    METHODS(InitTimeTrialResult, DisplayTimeScore, Display_Next_Letter, Display_Last_Letter, AddLetter, SupprLetter,
            Validate, SavePlayerTimeAndName, ReOrderLeaderboard);
}

void LeaderboardSaveName::checkData() const {
    // An empty wheel would give wrapIndex a count of zero and letterAt nothing to return.
    if (arrChara.empty()) throw DataError("the wheel needs characters");
    if (contains(arrChara, "_")) throw DataError("a saved name cannot contain '_'");
}

void LeaderboardSaveName::onCreate() {
    keepFirst(instance, *this);
}

bool LeaderboardSaveName::InitTimeTrialResult() {
    step = Step::Naming;
    show(objBestScore, false);
    txt_Leaderboard_Score->showString("00:00:00");
    // Every negative start becomes -1, which wraps to the last character. Without the clamp, -7 on
    // a wheel of 26 would land on 19 instead of 25.
    cmpt = std::max(StartChara, -1);
    // A turn by zero wraps cmpt into range and fills the widgets. The step must already be Naming,
    // or turnWheel returns without doing either.
    turnWheel(0);
    if (txtPlayerName) setName(spellable(prefs().getString(kLastNameKey, kNoName)));
    return true;
}

// A damaged store may hold anything, and a "_" or "|" in a name would break the records' save and table.
std::string LeaderboardSaveName::spellable(std::string storedName) const {
    // A space is let through separately because the wheel holds it as an empty string, which a
    // one-letter search does not match.
    const auto isOnWheel = [this](char letter) { return letter == ' ' || contains(arrChara, std::string(1, letter)); };
    const bool fits = countOf(storedName) <= MaxLetter && std::ranges::all_of(storedName, isOnWheel);
    // "-" passes even if the wheel has no such character. With MaxLetter at 5, a stored name of
    // six letters comes back as "-".
    return fits || storedName == kNoName ? storedName : kNoName;
}

void LeaderboardSaveName::DisplayTimeScore() {
    timeScore = raceTimeOf(0);
    txt_Leaderboard_Score->showString(FormatTimer(timeScore));
    // Position 0 means that the list is empty or that its first entry is strictly slower, so
    // equalling the best time does not show the object.
    show(objBestScore, ReturnPlayerPositionInTheLeaderboard(timeScore) == 0);
    endPageCustomPart();
}

void LeaderboardSaveName::turnWheel(int letters) {
    if (step != Step::Naming) return;
    // On a wheel of 26, one step on from 25 gives 0, and one step back from 0 gives 25.
    cmpt = wrapIndex(cmpt + letters, countOf(arrChara));
    for (int k = 0; k < countOf(txt_Center); ++k) txt_Center[k]->text = letterAt(k);
}

const std::string& LeaderboardSaveName::letterAt(int widget) const {
    // Wraps a second time because the visible part can run past the end: with 26 characters and
    // cmpt at 24, widget 4 shows character 2.
    return arrChara[wrapIndex(cmpt + widget, countOf(arrChara))];
}

void LeaderboardSaveName::AddLetter() {
    if (step != Step::Naming || countOf(sCurrentName) >= MaxLetter) return;
    const std::string& letter = letterAt(OffsetLetter);
    // The placeholder is replaced, not extended: "-" and "A" give "A". An empty wheel character is
    // added as a real space, so "A" becomes "A ".
    setName((sCurrentName == kNoName ? "" : sCurrentName) + (letter.empty() ? " " : letter));
}

void LeaderboardSaveName::SupprLetter() {
    if (step != Step::Naming) return;
    // The name never becomes empty: "AB" goes to "A", then to "-", and stays there. Cutting one
    // byte removes one letter because the wheel's characters are one byte each.
    setName(sCurrentName.size() > 1 ? sCurrentName.substr(0, sCurrentName.size() - 1) : kNoName);
}

void LeaderboardSaveName::setName(std::string name) {
    sCurrentName = std::move(name);
    if (txtPlayerName) txtPlayerName->showString(sCurrentName);
}

void LeaderboardSaveName::Validate() {
    // The wheel takes a moment to fold away, and one run earns one entry.
    if (std::exchange(step, Step::Entered) != Step::Naming) return;
    // Remembered even when the entry turns out to be a duplicate, so the next naming step can
    // start from it.
    prefs().setString(kLastNameKey, sCurrentName);
    const leadEntry entry{sCurrentName, timeScore};
    // A duplicate is neither added nor announced, but the page still moves on through StepTwo
    // below.
    if (!IsThisScoreAlreadyExist(entry)) {
        enterAtItsPlace(entry);
        savePlayerTimeAndName.raise();
    }
    tOpening->StepTwo();
}

void LeaderboardSaveName::SavePlayerTimeAndName() {
    // Has to come before the routine starts, so that the stored list is sorted and no longer than
    // maxEntries.
    ReOrderLeaderboard();
    // On the saves' own object, so that leaving the scene cannot leave the indicator on.
    LoadSavePlayerProgession::instance->startRoutine(saveRecords());
}

// Among equal times the later entry comes first, so a new entry goes ahead of its ties. The list is kept in that order.
void LeaderboardSaveName::enterAtItsPlace(const leadEntry& entry) {
    std::vector<leadEntry>& entries = trackEntries();
    // lower_bound stops at the first time that is not smaller: a new 60 in 50, 60, 60, 70 goes in
    // at index 1.
    entries.insert(std::ranges::lower_bound(entries, entry.time, {}, &leadEntry::time), entry);
}

// Stable, so that sorting again leaves the ties as they stand.
bool LeaderboardSaveName::ReOrderLeaderboard() {
    std::vector<leadEntry>& entries = trackEntries();
    std::ranges::stable_sort(entries, {}, &leadEntry::time);
    // Cuts after the sort, so it is the slowest entries that go.
    if (countOf(entries) > maxEntries) entries.resize(maxEntries);
    return true;
}

bool LeaderboardSaveName::IsThisScoreAlreadyExist(const leadEntry& newEntry) const {
    return std::ranges::any_of(trackEntries(), [&](const leadEntry& entry) {
        // Both must match: the same player with another time, or another player with the same
        // time, is a new entry.
        return entry.name == newEntry.name && entry.time == newEntry.time;
    });
}

int LeaderboardSaveName::ReturnPlayerPositionInTheLeaderboard(int time) const {
    const std::vector<leadEntry>& entries = trackEntries();
    // Counts from zero and places the time behind its ties: among 60, 61 and 65, a time of 61
    // gives 2. A time slower than all gives the size of the list.
    const auto slower = std::ranges::find_if(entries, [time](const leadEntry& entry) { return entry.time > time; });
    return static_cast<int>(slower - entries.begin());
}

int LeaderboardSaveName::ReturnCurrentTrackID() {
    return GameModeTimeTrial::instance->selectedTrack();
}

std::string LeaderboardSaveName::FormatTimer(int newTime) {
    return timeText(newTime);
}

}  // namespace QX::Generics
