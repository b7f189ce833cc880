#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// The settings of one operation of an entry or an exit sequence.
struct PageOperation {
    static constexpr float kUsualFade = 0.35F;

    Ref<SceneObject> _Obj;
    /// A page, a transition or a sound, as the operation needs.
    int _Value = 0;
    /// False skips a transition or a custom event.
    bool isTransitionAvailable = true;
    bool b_EnableFade = false;
    float _FadeValue = kUsualFade;  // seconds
    float _Volume = 0;
    SceneEvent<> _MyEvent;
};

/// What `PageIn` and `PageOut` share.
class PageSwitcher : public Component {
public:
    /// The outgoing page, which stays in view until a show takes it away.
    Ref<SceneObject> rememberDisabledMenu;
    bool isOperationFinished = true;
    bool bIsAnimatorInProgress = false;

    /// Marks the page on screen as outgoing.
    void DisableCurrentMenu();

protected:
    static void beginSwitch();
    /// Waits for a transition to end, then opens the gate.
    Routine endSwitch();
    void markOutgoing(int page);
    /// Ends when the screen is covered.
    Routine coverWith(int transition);
    static Routine raiseCustomEvent(const SceneEvent<>* event);
    /// Activates `page` and takes the outgoing page away; without one, only a fade makes `page` opaque.
    Routine reveal(Ref<SceneObject> page, bool fade, float duration);
    /// Fades one page out and the other in. Either may be empty.
    static Routine blend(Ref<SceneObject> from, Ref<SceneObject> to, float duration);
};

}  // namespace QX::Generics
