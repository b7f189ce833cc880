#pragma once

#include "core/records/TracksData.h"
#include "menus/carousel/SlideShowSource.h"

namespace QX::Generics {

/// Offers a carousel the tracks of arcade or of time trial, whichever was chosen.
class QXAssistantSlideShowArcadeTT : public SlideShowSource {
public:
    int GetHowManyEntries() const override;
    /// Also makes that track the next race.
    void SetCurrentSelection() override;
    void InitScenName() { SetCurrentSelection(); }

    const TracksData::trackParams& ReturnTrackParams(int diff) const;
    int ReturnStateArcadeID(int diff) const;
    int ReturnStateTimeTrialID(int diff) const;

private:
    Selection order() const override;
    int* storedSelection() const override;
    Entry entryAt(int position) const override;
};

}  // namespace QX::Generics
