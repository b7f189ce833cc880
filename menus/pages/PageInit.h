#pragma once

#include "core/steps/MethodList.h"

namespace QX::Generics {

/// Sets its holder's page up: when the scene starts, and again whenever an entry sequence asks.
class PageInit : public Component {
public:
    StepList methodsList;

    Routine IPageInit();
};

/// Parts of a page that only one kind of device shows.
class ObjectsDependingPlatform : public Component {
public:
    struct ObjectAvailable {
        Ref<SceneObject> _Obj;
        bool b_Desktop = false;
        bool b_Mobile = false;
    };

    std::vector<ObjectAvailable> listDesktopMobileObjects;

    void showForThisPlatform() const;
};

/// Steps for a page's initialisation list.
class PageInitAssistant : public Component {
public:
    /// Only while its holder's page is the one on screen.
    bool SetSelectedGameObject(Ref<SceneObject> newButton);
    bool InitCoinsValue(Ref<SceneObject> objBtnCoin);
    bool InitPageEventExample();
    /// A custom event: the menu scene opens on page `value` the next time.
    void UpdateLastPageSelected(int value);
};

}  // namespace QX::Generics
