#pragma once

#include "core/idioms/BoolStep.h"

namespace QX::Generics {

class CurrentText;
class LapCounterBadge;
class Path;
class VehiclePathFollow;

/// The standings of a race: each racer's laps, place and time, and the players' texts for them.
class LapCounterAndPosition : public PairStepComponent {
public:
    struct PosInfo {
        PosInfo(float progression, int id) : _progression(progression), ID(id) {}

        float _progression;
        int ID;
        /// One more than the crossings of the line, of which the first is the start.
        int howLapDone = 1;
        bool IsRaceComplete = false;
        /// 0 is the leader.
        int RacePos = 0;
        int lastRacePos = 0;
        float lastPathDistance = 0;
        float globalTime = 0;
        /// For players only.
        std::vector<float> lapsTime;
    };

    static inline Ref<LapCounterAndPosition> instance;

    /// These three are by roster index.
    std::vector<PosInfo> posList;
    std::vector<Ref<VehiclePathFollow>> listVehicles;
    std::vector<Ref<LapCounterBadge>> lapCounterBadgeList;
    /// These three are by player.
    std::vector<Ref<CurrentText>> txtLapList;
    std::vector<Ref<CurrentText>> txtPositionList;
    std::vector<Ref<CurrentText>> txtGlobalTimeList;

    /// The roster indexes of those who have crossed the line, in order, and the next entry to count.
    std::vector<int> updateLapValueList;
    int lastLastValueUpdate = 0;
    bool updateAllowed = true;

    Ref<Path> Track;
    float howManyPosChecked = 50;
    /// Starts the clocks and the position texts.
    bool bAllowPositionToBeUpdated = false;
    int howManyLapsInTheCurrentRace = 2;
    /// Raised with the finisher's roster index.
    Event<int> AVechicleFinishTheRace;

    /// A racer's record; none in a scene without a race, or before the set-up has made it.
    static const PosInfo* standingOf(int rosterIndex);
    int finisherCount() const;

    bool bInitLapCounter();
    void NewLapDone(int playerID);
    void AddNewLapTime(int playerID);
    /// The first three also show the text that they return.
    std::string ReturnTextNewLap(int playerID, bool bStart);
    std::string ReturnTextPlayerPosition(int playerID, bool bStart);
    std::string ReturnGlobalTimer(int playerID, bool bStart);
    std::string ReturnLapTimer(int playerID, bool bStart) const;
    static std::string FormatTimer(float seconds);

private:
    void onCreate() override;
    void onUpdate() override;
    Routine initRoutine();
    void enrolRacers();
    void bindTexts();
    float nearestPathDistance(Vec3 position, float lastDistance) const;
    void rankRacers();
    void refreshPositionTexts();
    void runClocks();

    /// Seconds since the position texts were last refreshed.
    float delay = 0;
};

}  // namespace QX::Generics
