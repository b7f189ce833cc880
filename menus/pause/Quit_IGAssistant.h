#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Opens the page that asks before quitting, and returns from it to wherever the player was.
class Quit_IGAssistant : public Component {
public:
    static inline Ref<Quit_IGAssistant> instance;

    int pageQuitIG = 8;

    void OpenQuitIGPage();
    void CloseQuitIGPage();
    void checkData() const override;

private:
    void onCreate() override;
};

/// The quit page's way out of the game.
class QuitGamePageManager : public Component {
public:
    void QuitApplication();
};

}  // namespace QX::Generics
