#pragma once

#include "menus/pages/PageSwitcher.h"

namespace QX::Generics {

class ButtonNavigation;

/// A page's exit sequences, and the manual switch by which a temporary page returns.
class PageOut : public PageSwitcher {
public:
    enum class Operation { switchTo, transition, event, select, sound };

    struct sequenceNewEntry : PageOperation {
        Operation _whichOperation = Operation::switchTo;

        sequenceNewEntry() { _Volume = 0.5F; }
    };

    struct displaynewCanvasSequenceClass {
        std::string _SeqName;
        std::vector<sequenceNewEntry> _NewEntry;
    };

    std::vector<displaynewCanvasSequenceClass> listdisplaynewCanvasSequence;
    /// The sequence that `BackMenu` runs.
    int currentListDisplayed = 0;
    /// The button that was selected when the last exit began.
    Ref<ButtonNavigation> btnNavigationOld;
    /// For a page that is not left by its exit sequence.
    SceneEvent<> wayOut;

    /// Unless forced, it does nothing during a custom part, a transition or a fade of the music.
    Routine BackMenu(bool b_Force);
    /// What the back key and the back button do: `wayOut` if that is wired, or else the exit sequence.
    void goBack();
    /// Ends the page's custom part when it is done. `returnByWayBack(slot)` is the short way to it.
    Routine DisableCurrentPageAndSelectManualyANewPage(int newPageValue, bool B_fade, float FadeDuration,
                                                       Ref<SceneObject> newButton);
    void checkData() const override;

private:
    Routine IDisplayNewScreen();
    Routine perform(const sequenceNewEntry* entry);
    Routine switchTo(int page, bool fade, float duration);
    Routine enableThisMenu(Ref<SceneObject> newObj, bool fade, float duration);
};

/// Custom events and trial steps for exit sequences.
class PageOutAssistant : public Component {
public:
    bool Test_01();
    bool Test_02();
    /// Makes the page in the general come-back slot inert, if it is one of the first four.
    void CanvasInteractable();
};

}  // namespace QX::Generics
