#pragma once

#include "core/Game.h"

namespace QX::Generics {

class CurrentText;

/// Fits the track page to its mode: a leaderboard for a lone time trial, and a choice of difficulty otherwise.
class ArcadeTTAssisstant : public Component {
public:
    Ref<SceneObject> objLeaderboardButton;
    Ref<SceneObject> objDifficulty;
    Ref<CurrentText> txtDifficulty;

    bool InitDependingMode();
    void SelectDifficulty(int dir);
    bool BCreateNameList();
};

}  // namespace QX::Generics
