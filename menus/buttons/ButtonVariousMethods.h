#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Button actions that make a choice for the next race and open a page, while the gate is open.
class ButtonVariousMethods : public Component {
public:
    void SetToSoloAndOpenPage(int PageNumber);
    void SetToVersusAndOpenPage(int PageNumber);
    void SetToArcadeAndOpenPage(int PageNumber);
    void SetToTimeTrialAndOpenPage(int PageNumber);
    void SetToChampionshipAndOpenPage(int PageNumber);
    void OpenQuitIGPage();
    void DeletePlayerPrefs(const std::string& name);
    void Test();
};

/// Sets the font size of the label on its object's first child.
class ButtonFxManager : public Component {
public:
    void TypoSize0(bool b_Enable);
    void TypoSize1(bool b_Enable);
};

}  // namespace QX::Generics
