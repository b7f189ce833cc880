#pragma once

#include "core/Game.h"

/// Has the framework spawn one aircraft for one player, whatever the race menus chose, and leaves their choice as it
/// was.
class SoloFlight : public Component {
protected:
    void onCreate() override;
    void onFirstRun() override;
    void onDestroy() override;

private:
    int earlierMode_ = 0;
    int earlierPlayers_ = 1;
};
