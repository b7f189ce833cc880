/*
 * Switches the loading canvas and at most one of its info panels on and off. Both routines finish
 * a frame after their change, so a caller that awaits them resumes once it has taken effect.
 */
#include "menus/loading/CanvasLoadingManager.h"

#include "core/idioms/Singleton.h"

namespace QX::Generics {

REGISTER(CanvasLoading) {}

REGISTER(CanvasLoadingManager) {
    FIELDS(objCanvasLoading, listInfoGrp);
    METHODS(DisplayCanvasLoading, CloseCanvasLoading);
}

void CanvasLoading::onCreate() {
    keepOnly(instance, *this);
}

void CanvasLoadingManager::checkData() const {
    if (!objCanvasLoading || objCanvasLoading->childCount() == 0) {
        throw DataError("objCanvasLoading must be a canvas whose first child is the loading panel");
    }
}

void CanvasLoadingManager::onCreate() {
    keepOnly(instance, *this);
}

Routine CanvasLoadingManager::DisplayCanvasLoading(int DisplayInfo) {
    showInfo(DisplayInfo);
    objCanvasLoading->setActive(true);
    objCanvasLoading->child(0).setActive(true);
    // It counts as displayed once it has been drawn.
    co_await nextFrame();
    // Reads the canvas again instead of assuming true, because CloseCanvasLoading may have run
    // during the awaited frame.
    b_CanvasLoadingIsDisplayed = objCanvasLoading->isActive();
}

Routine CanvasLoadingManager::CloseCanvasLoading() {
    objCanvasLoading->setActive(false);
    showInfo(kNoInfo);
    b_CanvasLoadingIsDisplayed = false;
    co_await nextFrame();
}

bool CanvasLoadingManager::isPanelShown() const {
    // Asks for the state within the hierarchy because closing deactivates only the canvas; the
    // panel's own flag stays on.
    return objCanvasLoading->child(0).isActiveInHierarchy();
}

void CanvasLoadingManager::showInfo(int panel) {
    showOnly(listInfoGrp, panel);
}

}  // namespace QX::Generics
