#pragma once

#include "menus/results/ResultTable.h"

namespace QX::Generics {

/// The result table of an arcade race.
class ArcadeResult : public ResultTable {
public:
    static inline Ref<ArcadeResult> instance;

    bool BInitArcadeResultMenu();

private:
    void onCreate() override;
    void onFirstRun() override;
};

/// What happens on one player's part of the screen as they finish.
class Congratulation : public Component {
public:
    int playerID = 0;
    SceneEvent<> CongratulationEvents;

    void CongratulationSeq() { CongratulationEvents.raise(); }
};

}  // namespace QX::Generics
