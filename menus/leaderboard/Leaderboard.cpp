/*
 * Turns a flat list of texts into table rows under objContent. NewLeaderboard clears the old rows,
 * measures the first new one to learn how many values a row takes, and deals the texts out row by
 * row. The selected position is kept here too, and shownTrack turns it into a track for the code
 * that gathers the scores.
 */
#include "menus/leaderboard/Leaderboard.h"

#include "core/idioms/Idioms.h"
#include "core/records/DataRef.h"
#include "core/text/CurrentText.h"
#include "engine/base/Strings.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "menus/pages/Pages.h"
#include "menus/results/ResultTable.h"

namespace QX::Generics {

namespace {

constexpr int kFirstValue = TableRow::kRank + 1;

/// A template is only known by its copies, so the table's first row tells how many values a row shows.
int valuesIn(const TableRow& row) {
    const auto hasText = [](const SceneObject* child) { return static_cast<bool>(child->get<Text>()); };
    // The rank also has a Text and is taken off: rank, name and time make three texts, so two
    // values.
    return static_cast<int>(std::ranges::count_if(row.object().children(), hasText)) - 1;
}

void applyStyle(const TableRow& row, const Leaderboard::Grp_Score& style, bool isOdd) {
    if (style.b_alternateBackgroundColor)
        row.setColor(isOdd ? style.alternateBackgroundColor_Odd : style.alternateBackgroundColor_Even);
    if (style.b_alternateBackgroundSprite)
        row.setPicture(isOdd ? style.alternateBackgroundSprite_Odd : style.alternateBackgroundSprite_Even);
}

void showValue(CurrentText& cell, const std::string& value, bool formatsTimes) {
    // The name is that of the template's cell object, so renaming a cell can change how its value
    // is shown.
    const bool isTime = formatsTimes && cell.object().name.find("Time") != std::string::npos;
    cell.showString(isTime ? Leaderboard::FormatTimer(value) : value);
}

}  // namespace

REGISTER(Leaderboard::Grp_Score) {
    FIELDS(name, scorePrefab, b_alternateBackgroundColor, alternateBackgroundColor_Odd, alternateBackgroundColor_Even,
           b_alternateBackgroundSprite, alternateBackgroundSprite_Odd, alternateBackgroundSprite_Even, maxEntries,
           setupLeaderboard);
}

REGISTER(Leaderboard) {
    FIELDS(pageLeaderboard, objContent, currentText, listGrpScore);
    METHODS(ExitLeaderboard);
}

void Leaderboard::checkData() const {
    checkPageNumber(*this, pageLeaderboard);
}

void Leaderboard::onCreate() {
    keepFirst(instance, *this);
}

void Leaderboard::NewLeaderboard(int leaderboardStyle, const std::vector<std::string>& scores,
                                 const std::string& leadboardName, bool bFormattedTime) {
    // Clearing and titling come before the empty check, so a track without records shows its title
    // and no stale rows.
    for (SceneObject* row : objContent->children()) row->destroy();
    currentText->showString(leadboardName);
    if (scores.empty()) return;
    const Grp_Score& style = listGrpScore.at(leaderboardStyle);
    const TableRow first(style.scorePrefab, objContent, 1);
    const int columns = valuesIn(first);
    // Eight texts in two columns make 4 rows; seven make 3, and the odd text is dropped. A
    // template without value cells gives 0 rows instead of a division by zero.
    const int rows = columns > 0 ? std::min(countOf(scores) / columns, style.maxEntries) : 0;
    if (rows == 0) {
        // The row built for measuring is not needed, and hiding it keeps it out of sight until it
        // is gone.
        first.object().setActive(false);
        first.object().destroy();
    }
    for (int i = 0; i < rows; ++i) {
        const TableRow row = i == 0 ? first : TableRow(style.scorePrefab, objContent, i + 1);
        // Rows count as odd or even from 1, so index 0 takes the odd style.
        applyStyle(row, style, i % 2 == 0);
        // With two columns, the row at index 2 takes scores 4 and 5.
        for (int j = 0; j < columns; ++j) showValue(row.cell(kFirstValue + j), scores[i * columns + j], bFormattedTime);
    }
}

std::string Leaderboard::FormatTimer(const std::string& newTime) {
    // A text that does not parse as a number is shown as time 0.
    return timeText(parseInt(newTime).value_or(0));
}

std::vector<std::string> Leaderboard::returnParseString(const std::string& sParams) {
    return sParams.empty() ? std::vector<std::string>() : split(sParams, '|');
}

Routine Leaderboard::OpenLeaderboardRoutine(int /*leaderboardStyle*/, std::vector<std::string> /*scores*/,
                                            std::string /*leadboardName*/) {
    co_await nextFrame();
}

void Leaderboard::ExitLeaderboard() {
    returnByWayBack(CanvasMainMenuManager::kLeaderboardSlot);
}

int Leaderboard::shownTrack() const {
    return timeTrialRecord().order().rowAt(currentSelectedLead);
}

}  // namespace QX::Generics
