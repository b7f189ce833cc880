#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Custom events for entry sequences. Each ends the page's custom part when its work is done.
class PageInAssistant : public Component {
public:
    std::vector<Ref<SceneObject>> listGrpBtn;
    std::vector<Ref<SceneObject>> listGrpBtn2;

    /// These two show their list one by one, once a transition has uncovered the page.
    Routine Seq();
    Routine Seq2();
    void DisableListObj();
    void DisableListObj2();
    void StartNewMusic(int newMusic);
};

}  // namespace QX::Generics
