/*
 * Builds a result table row by row while racers are still coming in. Each finish event adds a
 * racer to vehicleList, and a routine works through that list with a pause after each row. Derived
 * tables choose the game mode, complete the rows and can close the list, then add rows of their
 * own. vehicleUICounter serves as the next place to list and, once raised, as the rank shown.
 */
#include "menus/results/ResultTable.h"

#include "core/idioms/Formats.h"
#include "core/modes/GameModeGlobal.h"
#include "core/records/DataRef.h"
#include "core/text/CurrentText.h"
#include "engine/ui/graphics/Image.h"
#include "race/laps/LapCounterAndPosition.h"

namespace QX::Generics {

namespace {

constexpr float kSecondsPerFinisher = 0.25F;

}  // namespace

REGISTER(ResultTable) {
    FIELDS(grpContent, grpScorePrefab, oddColor, evenColor, oddSprite, evenSprite, trackName);
}

TableRow::TableRow(const Asset<Template>& rowTemplate, Ref<SceneObject> table, int rank)
    : object_(instantiate(rowTemplate, {.parent = table})) {
    cell(kRank).showString(std::to_string(rank));
}

CurrentText& TableRow::cell(int child) const {
    return *object_.child(child).get<CurrentText>();
}

void TableRow::setColor(Color color) const {
    object_.child(0).get<Image>()->color = color;
}

// Without a picture, the one from the template stays.
void TableRow::setPicture(const Asset<Picture>& picture) const {
    if (picture) object_.child(0).get<Image>()->setPicture(picture);
}

void TableRow::markAsPlayers() const {
    show(object_.find("Mine"), true);
}

void ResultTable::listFinishersIn(int gameMode) {
    // In another mode the table never subscribes, so it stays empty.
    if (menuSelection().currentGameMode != gameMode) return;
    LapCounterAndPosition::instance->AVechicleFinishTheRace.subscribe(*this, &ResultTable::UpdateVehicleList);
}

void ResultTable::UpdateVehicleList(int playerID) {
    // Finishes reported after closing are dropped, so the order used for points no longer changes.
    if (isClosed_) return;
    vehicleList.push_back(playerID);
    // A running routine picks up the new entry itself; a second one would share its counter and
    // mix up the rows.
    if (!bIsScoreProcess) listing_ = startRoutine(listFinishers());
}

void ResultTable::stopListing() {
    isClosed_ = true;
    listing_.stop();
    // A stopped routine does not reach its own last line, so the flag is cleared here.
    bIsScoreProcess = false;
}

Routine ResultTable::listFinishers() {
    bIsScoreProcess = true;
    while (vehicleUICounter < countOf(vehicleList)) {
        // Copied before addRow() raises the counter: the first racer has place 0, and the counter
        // then becomes 1, giving rank 1 and the odd colour.
        const int place = vehicleUICounter;
        const int racer = vehicleList[place];
        const TableRow row = addRow(racer);
        row.object().name += fmt::format("_{}->{}", place, racer);
        row.cell(TableRow::kTime).showString(FormatTimer(raceTimeOf(racer)));
        completeFinisherRow(row, place);
        co_await seconds(kSecondsPerFinisher);
        co_await nextFrame();
    }
    bIsScoreProcess = false;
}

TableRow ResultTable::addRow(int rosterIndex) {
    const TableRow row(grpScorePrefab, grpContent, ++vehicleUICounter);
    const bool isOdd = vehicleUICounter % 2 == 1;
    row.setColor(isOdd ? oddColor : evenColor);
    row.setPicture(isOdd ? oddSprite : evenSprite);
    row.cell(TableRow::kName).showText(racerName(rosterIndex));
    if (menuSelection().isPlayer(rosterIndex)) row.markAsPlayers();
    return row;
}

void ResultTable::showTitle(TextRef title) {
    // The title line is optional; a table without one ignores the call.
    if (trackName) trackName->showText(title);
}

std::string ResultTable::FormatTimer(int newTime) {
    return timeText(newTime);
}

int raceTimeOf(int rosterIndex) {
    return toMilliseconds(LapCounterAndPosition::instance->posList.at(rosterIndex).globalTime);
}

}  // namespace QX::Generics
