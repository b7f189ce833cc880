#pragma once

#include "core/Game.h"

/// While it lives, the framework spawns one aircraft for one player, whatever the race menus chose before.
class SoloFlight : public Component {
protected:
    void onCreate() override;
    void onDestroy() override;

private:
    int earlierMode_ = 0;
    int earlierPlayers_ = 1;
};
