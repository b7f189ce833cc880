#pragma once

#include "core/steps/MethodList.h"

namespace engine {
class Image;
}

namespace QX::Generics {

class CurrentText;

/// A carousel that recycles seven squares for any number of entries. It asks a source, through its method lists, what
/// there is to show. The selected square always stands at slot 6.
class SlideShow : public Component {
public:
    struct ObjsInSquare {
        std::vector<Ref<SceneObject>> objsList;
        std::vector<Ref<CurrentText>> txtsList;
        std::vector<Ref<Image>> imagesList;
    };

    Ref<SceneObject> Grp_SlideshowContainer;
    /// Carries the squares during a slide.
    Ref<SceneObject> slideObj;
    /// Where `slideObj` goes in a right move, rests, and goes in a left move; then where a left move and a right move
    /// put the square that they recycle.
    std::vector<Ref<SceneObject>> listRef;
    /// The slots.
    std::vector<Ref<SceneObject>> listRefTransPos;
    /// In display order. Child 1 of each has the `ButtonNavigation` whose events highlight it.
    std::vector<Ref<SceneObject>> listSquare;
    /// In the squares' first order.
    std::vector<ObjsInSquare> objsInSquareList;
    float duration = 1;
    Curve animSpeedCurve = Curve::linear();
    IntMethodList methodsListHowManyEntries;
    IntMethodList methodsListGetCurrentSelection;
    MethodList methodsListSetCurrentSelection;
    SceneEvent<> initEvents;
    /// Refills the squares after a move.
    StepList methodsListNewEntry;

    /// The squares in their first order.
    std::vector<Ref<SceneObject>> listSquareRef;
    bool bMoveAvailable = true;
    int currentSelection = 0;
    int howManyEntries = 10;
    /// The selected square's index in `listSquare`.
    int whichSelectedInList = 0;

    bool Init();
    void MoveRight() { move(1); }
    void MoveLeft() { move(-1); }
    void InitSelectedSlide();

    /// The entry that the square at that index of `listSquare` shows; it may lie outside the list.
    int entryOf(int square) const { return currentSelection + square - whichSelectedInList; }
    const ObjsInSquare& contentsOf(int square) const;
    void checkData() const override;

private:
    void move(int direction);
    Routine moveRoutine(int direction);
    Routine slideTo(const SceneObject& target);
    void recycle(int direction);
    void carrySquaresOn(Ref<SceneObject> parent);
    int selectedSquare() const;
    void highlight(int square, bool isSelected);
};

}  // namespace QX::Generics
