/*
 * Answers a carousel's questions about its entries and fills its squares with pictures, names and
 * locks. Derived classes supply the order, the stored selection and the entries, while the
 * carousel holds the live selection and knows which entry each square shows. The refilling methods
 * share filledSquares, so squares without an entry are left untouched.
 */
#include "menus/carousel/SlideShowSource.h"

#include "core/text/CurrentText.h"
#include "engine/ui/graphics/Image.h"
#include "menus/carousel/SlideShow.h"
#include "menus/carousel/SquareParts.h"

namespace QX::Generics {

namespace {

// Indexes into a square's row of contents; a row that is too short makes at() throw.
constexpr int kPictureImage = 0;
constexpr int kNameText = 1;

Ref<SlideShowLockInfo> lockOf(const SlideShow& carousel, int square) {
    return carousel.listSquare[square]->getInChildren<SlideShowLockInfo>(Search::All);
}

}  // namespace

REGISTER(SlideShowSource) {
    FIELDS(slideShow);
    METHODS(Init, NewEntry, GetHowManyEntries, GetCurrentSelection, SetCurrentSelection, IsTrackAvailable, ReturnDiff,
            GetSprite, GetName, GetSlideshowLock, InfoLockInit);
}

bool SlideShowSource::Init() {
    logInfo("Init QX assistant");
    return true;
}

bool SlideShowSource::NewEntry() {
    logInfo("New entry QX assistant");
    return true;
}

int SlideShowSource::GetCurrentSelection() const {
    // Without a stored selection the carousel starts at its first entry.
    return storedSelection() ? *storedSelection() : 0;
}

void SlideShowSource::SetCurrentSelection() {
    // Copies the carousel's live selection, so the carousel has to change its own before it calls
    // this.
    if (storedSelection()) *storedSelection() = slideShow->currentSelection;
}

bool SlideShowSource::IsTrackAvailable() const {
    return entryAt(slideShow->currentSelection).isUnlocked;
}

int SlideShowSource::ReturnDiff(int j) const {
    // The result can lie past the last entry when the list is shorter than the row of squares, so
    // check it before passing it to entryAt.
    return slideShow->entryOf(j);
}

std::vector<int> SlideShowSource::filledSquares() const {
    std::vector<int> squares;
    for (int j = 0; j < countOf(slideShow->listSquare); ++j) {
        // With four entries and entry 1 selected, squares 0 to 3 show entries 0 to 3, and squares
        // 4 to 6 are left out.
        if (ReturnDiff(j) >= 0 && ReturnDiff(j) < slideShow->howManyEntries) squares.push_back(j);
    }
    return squares;
}

bool SlideShowSource::GetSprite() {
    for (const int j : filledSquares()) {
        slideShow->contentsOf(j).imagesList.at(kPictureImage)->setPicture(entryAt(ReturnDiff(j)).picture);
    }
    return true;
}

bool SlideShowSource::GetName() {
    for (const int j : filledSquares()) {
        slideShow->contentsOf(j).txtsList.at(kNameText)->showText(entryAt(ReturnDiff(j)).name);
    }
    return true;
}

bool SlideShowSource::GetSlideshowLock() {
    for (const int j : filledSquares()) {
        const Ref<SlideShowLockInfo> lock = lockOf(*slideShow, j);
        // A square without a lock component is passed over.
        if (!lock) continue;
        const Entry entry = entryAt(ReturnDiff(j));
        lock->Im_Lock->object().setActive(!entry.isUnlocked);
        // An unlocked entry leaves the text as it was, so the text alone does not tell whether a
        // square is locked.
        if (!entry.isUnlocked) lock->txtSlideShowLock->showText(entry.howToUnlock);
    }
    return true;
}

bool SlideShowSource::InfoLockInit() {
    for (const int j : filledSquares()) {
        // Puts the text at its first listed pivot without a glide, whether or not the lock is
        // showing.
        if (const Ref<SlideShowLockInfo> lock = lockOf(*slideShow, j)) lock->ReturnLockInfoStright(0);
    }
    return true;
}

}  // namespace QX::Generics
