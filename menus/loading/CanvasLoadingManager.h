#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Marks the loading canvas.
class CanvasLoading : public Component {
public:
    static inline Ref<CanvasLoading> instance;

private:
    void onCreate() override;
};

/// Shows and hides the loading screen.
class CanvasLoadingManager : public Component {
public:
    static constexpr int kNoInfo = -100;

    static inline Ref<CanvasLoadingManager> instance;

    /// Its first child is the loading panel.
    Ref<SceneObject> objCanvasLoading;
    /// Panels of which one can be shown on the loading screen.
    std::vector<Ref<SceneObject>> listInfoGrp;
    bool b_CanvasLoadingIsDisplayed = false;

    Routine DisplayCanvasLoading(int DisplayInfo = kNoInfo);
    Routine CloseCanvasLoading();
    bool isPanelShown() const;
    void checkData() const override;

private:
    void onCreate() override;
    void showInfo(int panel);
};

}  // namespace QX::Generics
