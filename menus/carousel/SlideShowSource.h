#pragma once

#include "core/idioms/Selection.h"
#include "core/text/TextRef.h"

namespace engine {
class Picture;
}

namespace QX::Generics {

class SlideShow;

/// What a carousel's method lists call. A position counts in the carousel's order, and a row in the record's.
class SlideShowSource : public Component {
public:
    Ref<SlideShow> slideShow;

    bool Init();
    bool NewEntry();
    virtual int GetHowManyEntries() const { return order().count(); }
    int GetCurrentSelection() const;
    virtual void SetCurrentSelection();
    bool IsTrackAvailable() const;
    int ReturnDiff(int j) const;

    /// Each of these refills every square that shows an entry.
    bool GetSprite();
    bool GetName();
    bool GetSlideshowLock();
    bool InfoLockInit();

protected:
    struct Entry {
        Asset<Picture> picture;
        TextRef name;
        TextRef howToUnlock;
        bool isUnlocked = false;
    };

    virtual Selection order() const = 0;
    /// None in a game mode that this source does not serve.
    virtual int* storedSelection() const = 0;
    virtual Entry entryAt(int position) const = 0;
    /// The indexes in `listSquare` of the squares that show an entry.
    std::vector<int> filledSquares() const;
};

}  // namespace QX::Generics
