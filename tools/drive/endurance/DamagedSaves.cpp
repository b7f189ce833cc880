#include "career/prefs/PlayerPrefHandler.h"
#include "core/audio/SoundManager.h"
#include "core/modes/GameModeTimeTrial.h"
#include "core/save/LoadSavePlayerProgession.h"
#include "core/save/SaveManager.h"
#include "core/startup/IntroInfo.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "tools/drive/Option.h"
#include "tools/drive/endurance/Tour.h"
#include "tools/drive/endurance/Vandal.h"
#include "vehicles/input/InfoInputs.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using namespace QX::Generics;

const std::string kStore(KeyValueStore::kFileName);
const std::string kFiles[] = {kStore, "PP_0.dat", kStore, "TL_0.dat", kStore, "AM.dat", kStore, "GP.dat", "PP_0.dat"};
constexpr float kLongestStart = 10;

/// Launches, and at once writes every save again from what was loaded.
void launchAndSaveAll(Driver& driver) {
    if (!driver.runUntil([] { return IntroInfo::instance->isDataLoaded; }, kLongestStart)) throw Failure("no start");
    const LoadSavePlayerProgession& progress = *LoadSavePlayerProgession::instance;
    SaveManager::instance->saveDAT(progress.SaveInfoPlayer(), progress.progressionSaveName());
    SaveManager::instance->saveDAT(GameModeTimeTrial::instance->SaveLeaderboards(), progress.leaderboardSaveName());
    SoundManager::instance->Bool_SaveMixerValues();
    InfoInputs::instance->Bool_SaveAllInputs();
    prefs().save();
}

/// A new player's first flight, and every setting stored.
void makeSoundSaves(Driver& driver) {
    Tour(driver).goRound();
    PlayerPrefHandler& stored = playerPrefs();
    for (Pref<int>* pref : {&stored.Cash, &stored.Gems, &stored.controlsValue}) pref->set(pref->get());
    for (Pref<float>* pref : {&stored.sfxVolume, &stored.musicVolume}) pref->set(pref->get());
    stored.lastDateTime.set(stored.lastDateTime.get());
    stored.SetRewardDayValue(0, 1);
    driver.restart();
    launchAndSaveAll(driver);
}

bool hasCopyOf(const fs::path& folder, const std::string& damaged) {
    const Json text = Json::parse(damaged).value_or(Json())["data"];
    return std::ranges::any_of(fs::directory_iterator(folder), [&](const fs::path& file) {
        if (file.filename().string().find(".damaged") == std::string::npos) return false;
        const std::string copy = readFile(file).value_or("");
        return copy == damaged || (text.text() && Json::parse(copy).value_or(Json())["data"].text() == text.text());
    });
}

/// The saves, and whatever else the game left in the folder.
std::vector<fs::path> filesIn(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

/// Without the record's roster, which is written but never read.
std::string contentsOf(const Json& envelope) {
    constexpr int kRoster = 5;
    std::vector<std::string> sections = split(envelope["data"].text().value_or("?"), '|');
    if (hasIndex(sections, kRoster)) sections[kRoster].clear();
    return join(sections, "|");
}

/// Harm that the game could read needs no copy: a store keeps its keys, and a save is written back as it was found.
/// A save that looks as if another version wrote it may come back with the rows it lacked, or without a piece more.
bool wasReadWhole(const std::string& name, const std::string& damaged, const std::string& rewritten) {
    const std::optional<Json> before = Json::parse(damaged);
    const Json after = Json::parse(rewritten).value_or(Json());
    if (!before) return false;
    if (name != kStore) {
        const std::string found = contentsOf(*before);
        const std::string kept = contentsOf(after);
        return (*before)["data"].text() == "" || kept.starts_with(found) || found.starts_with(kept);
    }
    return std::ranges::all_of(before->members(), [&](const auto& member) { return !after[member.name].isNull(); });
}

/// Starts on one damaged file after another, and plays. Each case follows from the seed and its number alone.
class Ordeal {
public:
    explicit Ordeal(Driver& driver) : driver_(driver), folder_(driver.options().dataDir) {
        if (!filesIn(folder_).empty()) throw Failure("the data folder must be empty");
        makeSoundSaves(driver);
        for (const std::string& name : kFiles) sound_[name] = readFile(folder_ / name).value();
    }

    void run(std::uint64_t number) {
        const std::string& name = kFiles[number % std::size(kFiles)];
        const std::string damaged = Vandal(number).damage(sound_[name]);
        driver_.activity = fmt::format("--damaged-saves 1 --seed {}: {} holds {}", number, name, Json(damaged).dump());
        driver_.restart([&] { layOut(name, damaged); });
        launchAndSaveAll(driver_);
        const std::string rewritten = readFile(folder_ / name).value_or("");
        if (!hasCopyOf(folder_, damaged) && !wasReadWhole(name, damaged, rewritten)) {
            throw Failure("without a copy, it was replaced by " + rewritten);
        }
        Tour(driver_).goRound();
        driver_.forgetLog();
    }

private:
    void layOut(const std::string& damagedName, const std::string& damaged) const {
        for (const fs::path& file : filesIn(folder_)) fs::remove(file);
        for (const auto& [name, text] : sound_) replaceFile(folder_ / name, name == damagedName ? damaged : text);
    }

    Driver& driver_;
    fs::path folder_;
    std::map<std::string, std::string> sound_;
};

void playOnDamagedSaves(Driver& driver, const Option& count) {
    Ordeal ordeal(driver);
    for (int i = 0; i < count.whole(); ++i) ordeal.run(driver.options().seed + i);
    printResult("damaged={}", count.whole());
}

Option option("--damaged-saves", "N", "Start and play on cut, emptied and garbled saves", playOnDamagedSaves);

}  // namespace
}  // namespace drive
