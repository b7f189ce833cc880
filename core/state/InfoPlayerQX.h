#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// The interface's busy flags. See core/idioms/Gate.h for the short ways to them.
class InfoPlayerQX : public Component {
public:
    /// What the flags are expected to be; each counts only while its `b_Use_` is set.
    struct CheckState {
        std::string s_Name;
        bool b_Use_IsSentenceInProcess = true;
        bool b_IsSentenceInProcess = false;
        bool b_Use_IsPageInProcess = true;
        bool b_IsPageCustomPartInProcess = false;
        bool b_Use_IsAvailableToDoSomething = true;
        bool b_IsAvailableToDoSomething = true;
        bool b_Use_ProcessToDisplayNewPageInProgress = true;
        bool b_ProcessToDisplayNewPageInProgress = false;
    };

    static inline Ref<InfoPlayerQX> instance;

    bool b_IsSentenceInProcess = false;
    bool b_ProcessToDisplayNewPageInProgress = false;
    bool b_IsPageCustomPartInProcess = true;
    bool b_IsAvailableToDoSomething = true;
    std::vector<CheckState> listCheckStates;

    bool returnCheckState(int whichCheckState) const;

private:
    void onCreate() override;
};

}  // namespace QX::Generics
