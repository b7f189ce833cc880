#pragma once

#include "core/Game.h"

/// Leaves the career's advertisements and music at the door of the race club, which has no use for either.
class ClubEntrance : public Component {
    void onFirstRun() override;
};
