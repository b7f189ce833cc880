#pragma once

#include "core/text/TextRef.h"

namespace engine {
class Picture;
}

namespace QX::Generics {

class CurrentText;

/// A row of a table of results or records. Its children are a background, the rank, and then the values.
class TableRow {
public:
    static constexpr int kRank = 1;
    static constexpr int kName = 2;
    static constexpr int kTime = 3;
    static constexpr int kPoints = 4;

    TableRow(const Asset<Template>& rowTemplate, Ref<SceneObject> table, int rank);

    SceneObject& object() const { return object_; }
    CurrentText& cell(int child) const;
    void setColor(Color color) const;
    /// Nothing for an empty one.
    void setPicture(const Asset<Picture>& picture) const;
    /// Shows the row's child "Mine", if it has one.
    void markAsPlayers() const;

private:
    SceneObject& object_;
};

/// What the result tables of arcade and championship share: a row for each racer, as they cross the line.
class ResultTable : public Component {
public:
    Ref<SceneObject> grpContent;
    Asset<Template> grpScorePrefab;
    Color oddColor{1, 1, 1, 1};
    Color evenColor{1, 1, 1, 1};
    Asset<Picture> oddSprite;
    Asset<Picture> evenSprite;
    Ref<CurrentText> trackName;

    /// Roster indexes, in finishing order.
    std::vector<int> vehicleList;
    int vehicleUICounter = 0;
    bool bIsScoreProcess = false;

    void UpdateVehicleList(int playerID);
    static std::string FormatTimer(int newTime);

protected:
    /// Subscribes to the finishes, when the race is of that game mode.
    void listFinishersIn(int gameMode);
    void stopListing();
    virtual void completeFinisherRow(const TableRow& /*row*/, int /*place*/) {}
    /// The next row, with its style, rank and name.
    TableRow addRow(int rosterIndex);
    void showTitle(TextRef title);

private:
    Routine listFinishers();

    RoutineHandle listing_;
    bool isClosed_ = false;
};

/// A racer's time, in whole milliseconds.
int raceTimeOf(int rosterIndex);

}  // namespace QX::Generics
