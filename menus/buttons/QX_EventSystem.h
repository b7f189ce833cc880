#pragma once

#include "core/Game.h"

namespace engine {
class EventSystem;
}

namespace QX::Generics {

/// The pages' hold on the event system. While it lives, player one alone steers the selection.
class QX_EventSystem : public Component {
public:
    static inline Ref<QX_EventSystem> instance;

    /// The engine's one service is both the event system and its input module.
    Ref<EventSystem> eventSystem;
    Ref<EventSystem> standaloneInputModule;

    void navigateByPlayerOne();
    void navigateByAllPlayers();

private:
    void onCreate() override;
    void onDestroy() override;
    void navigateBy(std::string horizontal, std::string vertical);
};

/// Shows and hides the cursor.
class MouseManager : public Component {
public:
    static inline Ref<MouseManager> instance;

    void CusrorVisibility(bool state);

private:
    void onCreate() override;
};

}  // namespace QX::Generics
