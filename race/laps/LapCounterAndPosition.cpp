/*
 * Turns line crossings and places on the path into standings. Badges append roster indexes to
 * `updateLapValueList`; each update counts at most one of them, then ranks the field and, once
 * `bAllowPositionToBeUpdated` is set, refreshes the players' texts and clocks. Players must hold
 * the first roster indexes, since the loops over them stop at the first index that isn't a
 * player's.
 */
#include "race/laps/LapCounterAndPosition.h"

#include <numeric>

#include "core/idioms/Idioms.h"
#include "core/race/VehiclesRef.h"
#include "core/records/DataRef.h"
#include "core/text/CurrentText.h"
#include "race/hud/HudSlots.h"
#include "race/laps/LapCounterBadge.h"
#include "race/path/PathRef.h"
#include "race/pilot/VehiclePathFollow.h"

namespace QX::Generics {

namespace {

/// Metres of path that are searched around a racer's last place on it.
constexpr float kSearchSpan = 200;
constexpr float kSearchRadius = 100'000;
constexpr float kPositionRefreshSeconds = 0.3F;
/// `howLapDone` while the first lap is being flown.
constexpr int kOnFirstLap = 2;

// Equal progressions go to the lower ID, so two racers still flying never share a place.
bool leads(const LapCounterAndPosition::PosInfo& one, const LapCounterAndPosition::PosInfo& other) {
    return one._progression == other._progression ? one.ID < other.ID : one._progression > other._progression;
}

std::string shown(const std::vector<Ref<CurrentText>>& widgets, int player, std::string text) {
    const Ref<CurrentText> widget = entryOrNone(widgets, player);
    if (widget) widget->DisplayTextComponent(widget->object(), text);
    return text;
}

}  // namespace

REGISTER(LapCounterAndPosition) {
    FIELDS(howManyPosChecked, howManyLapsInTheCurrentRace);
    METHODS(bInitLapCounter);
}

void LapCounterAndPosition::onCreate() {
    keepFirst(instance, *this);
}

// The pointer leads into `posList`, so it must not be kept while racers are being enrolled: growth
// may move the records.
const LapCounterAndPosition::PosInfo* LapCounterAndPosition::standingOf(int rosterIndex) {
    return instance && hasIndex(instance->posList, rosterIndex) ? &instance->posList[rosterIndex] : nullptr;
}

int LapCounterAndPosition::finisherCount() const {
    return static_cast<int>(std::ranges::count_if(posList, &PosInfo::IsRaceComplete));
}

bool LapCounterAndPosition::bInitLapCounter() {
    return step(initRoutine());
}

Routine LapCounterAndPosition::initRoutine() {
    // Racers come first, because the opening texts read `posList` for the lap, the time and the
    // size of the field.
    enrolRacers();
    if (txtLapList.empty() && CanvasInGameUIRef::instance) bindTexts();
    if (PathRef::instance) Track = PathRef::instance->Track;
    co_return;
}

void LapCounterAndPosition::enrolRacers() {
    for (const Ref<VehicleInfo>& racer : VehiclesRef::instance->listVehicles) {
        const int id = countOf(posList);
        const Ref<LapCounterBadge> badge = racer->object().getInChildren<LapCounterBadge>();
        if (badge) badge->vehicleID = id;
        lapCounterBadgeList.push_back(badge);
        listVehicles.push_back(racer->object().get<VehiclePathFollow>());
        posList.emplace_back(0.F, id);
    }
}

void LapCounterAndPosition::bindTexts() {
    for (int player = 0; menuSelection().isPlayer(player); ++player) {
        txtLapList.push_back(hudText(player, HudText::Lap));
        txtPositionList.push_back(hudText(player, HudText::Position));
        txtGlobalTimeList.push_back(hudText(player, HudText::Time));
        ReturnTextNewLap(player, true);
        ReturnTextPlayerPosition(player, true);
        if (hasIndex(posList, player)) ReturnGlobalTimer(player, true);
    }
}

void LapCounterAndPosition::onUpdate() {
    if (!b_InitDone || isGamePaused()) return;
    // Entries stay in the list and `lastLastValueUpdate` moves past them. Two crossings in one
    // frame are thus counted in two successive updates, in the order they were added.
    if (updateAllowed && hasIndex(updateLapValueList, lastLastValueUpdate)) {
        NewLapDone(updateLapValueList[lastLastValueUpdate]);
    }
    if (Track) rankRacers();
    if (!bAllowPositionToBeUpdated) return;
    refreshPositionTexts();
    runClocks();
}

// The window is centred on the last distance: from 1000 m, 50 samples run from 900 to 1096 m, 4 m
// apart. Another stretch of track that passes close by is therefore not mistaken for the racer's
// own.
float LapCounterAndPosition::nearestPathDistance(Vec3 position, float lastDistance) const {
    return Track->nearestSample(position, lastDistance - kSearchSpan / 2, kSearchSpan, howManyPosChecked,
                                kSearchRadius);
}

void LapCounterAndPosition::rankRacers() {
    for (PosInfo& racer : posList) {
        racer.lastPathDistance =
            nearestPathDistance(listVehicles[racer.ID]->object().position(), racer.lastPathDistance);
        // On a 3000 m path, a racer with `howLapDone` 2 at 150 m has 6150. All racers get their
        // new value before any are compared, or places would mix two frames.
        racer._progression = Track->pathLength * static_cast<float>(racer.howLapDone) + racer.lastPathDistance;
    }
    for (PosInfo& racer : posList) {
        // A finisher keeps its place, however the field flies on behind the line.
        if (racer.IsRaceComplete) continue;
        // The racer doesn't count itself, since `leads` is false between equal IDs. The number of
        // racers ahead is then its place from 0.
        const auto isAhead = [&](const PosInfo& other) { return other.IsRaceComplete || leads(other, racer); };
        racer.RacePos = static_cast<int>(std::ranges::count_if(posList, isAhead));
    }
}

void LapCounterAndPosition::refreshPositionTexts() {
    if (delay > kPositionRefreshSeconds) {
        for (PosInfo& racer : posList) {
            if (!menuSelection().isPlayer(racer.ID)) break;
            ReturnTextPlayerPosition(racer.ID, false);
            racer.lastRacePos = racer.RacePos;
        }
        delay = 0;
    }
    delay += deltaTime();
}

void LapCounterAndPosition::runClocks() {
    for (PosInfo& racer : posList) {
        // A finisher's clock stands still, which leaves its race time in `globalTime`.
        if (racer.IsRaceComplete) continue;
        racer.globalTime += deltaTime();
        if (menuSelection().isPlayer(racer.ID)) ReturnGlobalTimer(racer.ID, false);
    }
}

void LapCounterAndPosition::NewLapDone(int playerID) {
    updateAllowed = false;
    PosInfo& racer = posList.at(playerID);
    // With 2 laps, the crossings find `howLapDone` at 1 (start), 2 (one lap flown) and 3, which is
    // the finish. Without a subscriber to the event, nobody is ever marked as finished.
    if (racer.howLapDone == howManyLapsInTheCurrentRace + 1 && AVechicleFinishTheRace.subscriberCount() > 0) {
        // Counted before this racer is marked, so the first finisher gets 0. The mark in turn
        // precedes the event, whose listener CheckEndOfTheRace reads it.
        racer.RacePos = finisherCount();
        racer.IsRaceComplete = true;
        AVechicleFinishTheRace.raise(playerID);
    }
    ++racer.howLapDone;
    if (menuSelection().isPlayer(playerID)) {
        // The finish leaves the lap text alone; it would otherwise read 3/2 in a race of 2 laps.
        if (!racer.IsRaceComplete) ReturnTextNewLap(playerID, false);
        if (racer.howLapDone > kOnFirstLap) AddNewLapTime(playerID);
    }
    updateAllowed = true;
    ++lastLastValueUpdate;
}

void LapCounterAndPosition::AddNewLapTime(int playerID) {
    PosInfo& racer = posList.at(playerID);
    // With one lap of 40 s stored and the clock at 75 s, the new lap took 35 s. The first lap also
    // holds any time on the clock before the start was crossed.
    const float earlierLaps = std::accumulate(racer.lapsTime.begin(), racer.lapsTime.end(), 0.F);
    racer.lapsTime.push_back(std::clamp(racer.globalTime - earlierLaps, 0.F, racer.globalTime));
}

std::string LapCounterAndPosition::ReturnTextNewLap(int playerID, bool bStart) {
    if (!hasIndex(posList, playerID)) {
        logError("QX: ERROR: Check if the number of player < Total vehicle in the race");
        return {};
    }
    // At set-up `howLapDone` is 1 and shows as lap 1; after the start crossing it is 2, and still
    // shows as lap 1.
    const int lap = posList[playerID].howLapDone - (bStart ? 0 : 1);
    return shown(txtLapList, playerID, fmt::format("{}/{}", lap, howManyLapsInTheCurrentRace));
}

std::string LapCounterAndPosition::ReturnTextPlayerPosition(int playerID, bool bStart) {
    // Before any ranking the places run backwards from the last: of 8 racers, player 0 shows 8/8
    // and player 1 shows 7/8.
    const int place = bStart ? countOf(posList) - playerID : posList.at(playerID).RacePos + 1;
    return shown(txtPositionList, playerID, fmt::format("{}/{}", place, countOf(posList)));
}

std::string LapCounterAndPosition::ReturnGlobalTimer(int playerID, bool /*bStart*/) {
    return shown(txtGlobalTimeList, playerID, FormatTimer(posList.at(playerID).globalTime));
}

std::string LapCounterAndPosition::ReturnLapTimer(int playerID, bool bStart) const {
    return bStart ? std::string() : FormatTimer(posList.at(playerID).globalTime);
}

std::string LapCounterAndPosition::FormatTimer(float seconds) {
    return timeText(toMilliseconds(seconds));
}

}  // namespace QX::Generics
