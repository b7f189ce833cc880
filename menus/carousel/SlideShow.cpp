/*
 * Shows a list of any length with seven squares, by moving a square that is no longer needed at
 * one end round to the other. Init asks the source for the selection and the count, then lays the
 * squares out around the selected slot. A move is one routine that stores the new selection,
 * slides the squares and has them refilled, while a flag drops further requests. The order of
 * listSquare, currentSelection and whichSelectedInList together decide which entry a square shows,
 * so they have to agree before anything is refilled.
 */
#include "menus/carousel/SlideShow.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Progress.h"
#include "core/text/CurrentText.h"
#include "engine/ui/graphics/Image.h"
#include "menus/buttons/ButtonNavigation.h"

namespace QX::Generics {

namespace {

constexpr int kSelectedSlot = 6;
/// The squares on each side of the selected one, away from the ends of the list.
constexpr int kNeighbours = 3;

enum Point { kRightMoveEnd, kRest, kLeftMoveEnd, kLeftRecycle, kRightRecycle, kPointCount };

}  // namespace

REGISTER(SlideShow::ObjsInSquare) {
    FIELDS(objsList, txtsList, imagesList);
}

REGISTER(SlideShow) {
    FIELDS(Grp_SlideshowContainer, slideObj, listRef, listRefTransPos, listSquare, objsInSquareList, duration,
           animSpeedCurve, methodsListHowManyEntries, methodsListGetCurrentSelection, methodsListSetCurrentSelection,
           initEvents, methodsListNewEntry);
    METHODS(Init, MoveRight, MoveLeft, InitSelectedSlide);
}

void SlideShow::checkData() const {
    if (countOf(listRef) != kPointCount) throw DataError("listRef needs five points");
    if (listRefTransPos.empty()) throw DataError("a carousel needs slots");
    if (countOf(listSquare) != 2 * kNeighbours + 1) throw DataError("a carousel needs seven squares");
    if (objsInSquareList.size() != listSquare.size()) throw DataError("objsInSquareList needs a row for each square");
}

bool SlideShow::Init() {
    // Copied on the first call alone: later calls find listSquare rotated, while the rows of
    // objsInSquareList still follow the first order.
    if (listSquareRef.empty()) listSquareRef = listSquare;
    // Leaving the page may have cut a slide short.
    stopRoutines();
    // A routine that was cut short never reached its last line, which sets this again, and may
    // have left the squares on slideObj.
    bMoveAvailable = true;
    carrySquaresOn(Grp_SlideshowContainer);

    currentSelection = CallMethods_Pc::Call_A_Method_Only_Int(methodsListGetCurrentSelection);
    howManyEntries = CallMethods_Pc::Call_A_Method_Only_Int(methodsListHowManyEntries);
    whichSelectedInList = selectedSquare();
    const int recycled = std::max(0, std::min(currentSelection, howManyEntries - kNeighbours) - kNeighbours + 1);
    for (int k = 0; k < countOf(listSquare); ++k) {
        listSquare[k] = listSquareRef[wrapIndex(k + recycled, countOf(listSquareRef))];
        // With entry 5 of ten selected, square 3 is the selected one, so squares 0 to 6 take slots
        // 3 to 9, wrapped round if there are fewer slots.
        const int slot = wrapIndex(kSelectedSlot + k - whichSelectedInList, countOf(listRefTransPos));
        listSquare[k]->setPosition(listRefTransPos[slot]->position());
        listSquare[k]->setActive(k < howManyEntries);
        highlight(k, k == whichSelectedInList);
    }
    // Raised last, so that listeners find the selection, the count and the order of the squares
    // settled.
    initEvents.raise();
    return true;
}

void SlideShow::InitSelectedSlide() {
    highlight(whichSelectedInList, true);
    endPageCustomPart();
}

void SlideShow::move(int direction) {
    const int next = currentSelection + direction;
    // A request during a slide or past either end is dropped, not queued, and the list does not
    // wrap round.
    if (bMoveAvailable && next >= 0 && next < howManyEntries) startRoutine(moveRoutine(direction));
}

Routine SlideShow::moveRoutine(int direction) {
    bMoveAvailable = false;
    // A left move needs its recycled square in place before the slide, and a right move can take
    // its square only after it. Both calls therefore test the higher of the two selections, so
    // with ten entries the moves 3 to 4 and 4 to 3 both recycle, and 6 to 7 and 7 to 6 do not.
    if (direction < 0) recycle(direction);
    currentSelection += direction;
    CallMethods_Pc::Call_A_Method(methodsListSetCurrentSelection);
    for (int k = 0; k < countOf(listSquare); ++k) highlight(k, false);
    co_await slideTo(*listRef[direction > 0 ? kRightMoveEnd : kLeftMoveEnd]);
    if (direction > 0) recycle(direction);
    whichSelectedInList = selectedSquare();
    highlight(whichSelectedInList, true);
    // Comes after the recycling and the new whichSelectedInList, since entryOf needs both to tell
    // which entry each square is to show.
    co_await pollInOrder(methodsListNewEntry);
    bMoveAvailable = true;
}

Routine SlideShow::slideTo(const SceneObject& target) {
    const SceneObject& rest = *listRef[kRest];
    slideObj->setPosition(rest.position());
    carrySquaresOn(slideObj);
    co_await over(duration, [&](float t) {
        slideObj->setPosition(lerp(rest.position(), target.position(), animSpeedCurve.evaluate(t)));
    });
    // The squares leave slideObj before it goes back to rest, or they would travel back with it.
    carrySquaresOn(Grp_SlideshowContainer);
    slideObj->setPosition(rest.position());
}

void SlideShow::recycle(int direction) {
    if (currentSelection <= kNeighbours || currentSelection >= howManyEntries - kNeighbours) return;
    if (direction > 0) {
        std::ranges::rotate(listSquare, listSquare.begin() + 1);
        listSquare.back()->setPosition(listRef[kRightRecycle]->position());
    } else {
        std::ranges::rotate(listSquare, listSquare.end() - 1);
        listSquare.front()->setPosition(listRef[kLeftRecycle]->position());
    }
}

void SlideShow::carrySquaresOn(Ref<SceneObject> parent) {
    for (const Ref<SceneObject>& square : listSquare) square->setParent(parent);
}

int SlideShow::selectedSquare() const {
    const int squares = countOf(listSquare);
    if (howManyEntries < squares || currentSelection < kNeighbours) return currentSelection;
    // With ten entries the selection stays on square 3 for entries 3 to 6, then walks to the end:
    // entry 7 gives 7 - 3 = 4, and entry 9 gives 7 - 1 = 6.
    return std::max(kNeighbours, squares - (howManyEntries - currentSelection));
}

void SlideShow::highlight(int square, bool isSelected) {
    const ButtonNavigation& navigation = *listSquare.at(square)->child(1).get<ButtonNavigation>();
    (isSelected ? navigation.eventEnter : navigation.eventExit).raise();
}

const SlideShow::ObjsInSquare& SlideShow::contentsOf(int square) const {
    // After one recycling to the right, square 0 is the one that was first at index 1, so its
    // contents are in row 1.
    return objsInSquareList.at(indexOf(listSquareRef, listSquare.at(square)));
}

}  // namespace QX::Generics
