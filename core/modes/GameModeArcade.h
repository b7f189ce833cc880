#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// The player's place and unlocks in arcade mode.
class GameModeArcade : public Component {
public:
    static inline Ref<GameModeArcade> instance;

    /// A carousel position; `selectedTrack` gives the track index.
    int currentSelection = 0;
    std::vector<bool> listArcadeTrackState;

    /// Each mode's `Init` reads its section of the progression record, and is false when that was damaged.
    bool Init(const std::string& sData);
    int selectedTrack() const;

private:
    void onCreate() override;
};

}  // namespace QX::Generics
