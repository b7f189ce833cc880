/*
 * Drives the lock and the medal that sit on a carousel's square. The lock's text is moved by
 * changing its pivot, and the medal is picked by rank.
 */
#include "menus/carousel/SquareParts.h"

#include "core/text/CurrentText.h"
#include "engine/ui/graphics/Image.h"
#include "menus/effects/RectTransVariousMethods.h"

namespace QX::Generics {

REGISTER(SlideShowLockInfo) {
    FIELDS(Im_Lock, txtSlideShowLock, Grp_InfoTxt);
    METHODS(ReturnLockInfoSmooth, ReturnLockInfoStright);
}

REGISTER(SlideShowMedal) {
    FIELDS(im, listMedal);
}

void SlideShowLockInfo::ReturnLockInfoSmooth(int value) {
    // The value is an index into the pivots of Grp_InfoTxt. Only the smooth form needs the lock to
    // be showing.
    if (Grp_InfoTxt && Im_Lock->object().isActive()) Grp_InfoTxt->ChangePivotSmooth(value);
}

void SlideShowLockInfo::ReturnLockInfoStright(int value) {
    if (Grp_InfoTxt) Grp_InfoTxt->ChangePivotStraight(value);
}

void SlideShowMedal::showRank(int rank) {
    // Squares are recycled, so a rank below the podium must not keep another championship's medal.
    im->setPicture(listMedal.at(hasIndex(listMedal, rank + 1) ? rank + 1 : 0));
    // With an empty picture in the chosen place, the image is switched off.
    im->setEnabled(static_cast<bool>(im->picture));
}

}  // namespace QX::Generics
