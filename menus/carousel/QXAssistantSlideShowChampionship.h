#pragma once

#include "core/records/ModeData.h"
#include "menus/carousel/SlideShowSource.h"

namespace QX::Generics {

/// Offers a carousel the championships, each with the player's best medal.
class QXAssistantSlideShowChampionship : public SlideShowSource {
public:
    bool GetBestRanking();
    const ChampionshipModeData::_Championship& ReturnChampionshipGlobalParams(int diff) const;
    int ReturnListChampionshipStateID(int diff) const { return order().rowAt(diff); }

private:
    Selection order() const override;
    int* storedSelection() const override;
    Entry entryAt(int position) const override;
};

}  // namespace QX::Generics
