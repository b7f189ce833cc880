#pragma once

#include "menus/results/ResultTable.h"

namespace QX::Generics {

class RewardAssistant;

/// The result page of a championship race: first the race, then the standings and what the championship pays.
class ChampionshipResult : public ResultTable {
public:
    static constexpr int kRacePart = 1;
    static constexpr int kStandingsPart = 2;

    struct VScore {
        int ID = 0;  // roster index
        int score = 0;
    };

    static inline Ref<ChampionshipResult> instance;

    /// Groups whose child 1 is a button: 1 leads to the standings, 2 ends the championship, 3 goes to the next race.
    std::vector<Ref<SceneObject>> btnList;
    Ref<SceneObject> objDisableTime;
    Ref<RewardAssistant> rewardAssistantTrack;
    Ref<RewardAssistant> rewardAssistantEndChamp;

    int ChampionshipResultPart = kRacePart;
    /// The standings, best first.
    std::vector<VScore> vScoreList;
    bool isChampionshipFinished = false;

    ChampionshipResult() { evenColor = {0.5F, 0.5F, 0.5F, 1}; }

    bool BInitChampionshipResultMenu();
    void ChampionshipResultPart2();
    void PlayAgainThisChampionship();
    void OpenQuitIGPage();
    void checkData() const override;

private:
    void onCreate() override;
    void onFirstRun() override;
    void completeFinisherRow(const TableRow& row, int place) override;
    void moveToNextRace();
    std::vector<int> finalOrder() const;
    void awardPoints();
    Routine showStandings();
    SceneObject& wayOn() const;
};

}  // namespace QX::Generics
