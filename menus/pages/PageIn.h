#pragma once

#include "menus/pages/PageSwitcher.h"

namespace QX::Generics {

/// A page's entry sequences. `openPage(number)` is the short way to them.
class PageIn : public PageSwitcher {
public:
    enum class Operation {
        show,
        markOutgoing,
        transition,
        event,
        initialise,
        select,
        sound,
        nothing,
        markPage,
        setInteractable,
        crossFade
    };

    struct sequenceNewEntry : PageOperation {
        Operation _whichOperation = Operation::show;
        /// The page that a cross-fade leads to.
        int _Value2 = 0;
        bool b_InteractableState = false;
    };

    struct displaynewCanvasSequenceClass {
        std::string _SeqName;
        std::vector<sequenceNewEntry> _NewEntry;
    };

    /// Data writes `3`, or `[3, 1]` for a sequence other than the first.
    struct Opening {
        /// This holder's own number.
        int whichPage = 0;
        int whichSequence = 0;

        void read(const Node& node, const ReadContext& context);
    };

    std::vector<displaynewCanvasSequenceClass> listdisplaynewCanvasSequence;
    /// A temporary page: opening it leaves the general come-back slot as it is.
    bool b_SpecialPage = false;

    /// Ignored while the music fades.
    void DisplayNewPage(Opening opening);
    void SetCanvasInteractable(int whichCanvas, bool b_State);
    void DisablePageWithItsNumber(int value);
    void PagesCrossFade(int Page_01, int Page_02, float FadeDuration);

    /// Custom events.
    void EnableGameObject(Ref<SceneObject> obj);
    void DisableGameObject(Ref<SceneObject> obj);

    void InitMenu();
    Routine InitMenu2();
    void checkData() const override;

private:
    Routine IDisplayNewPage(int whichPage, int whichSequence);
    Routine perform(const sequenceNewEntry* entry);
    void performAtOnce(const sequenceNewEntry& entry);
    Routine showPage(bool fade, float duration);
    Routine crossFade(int from, int to, float duration);
    void checkEntry(const sequenceNewEntry& entry) const;
};

}  // namespace QX::Generics
