/*
 * Raises a tutorial's automatic steps and stores a per-tutorial key as the mark of completion.
 */
#include "menus/hints/TutoManager.h"

#include "engine/storage/KeyValueStore.h"

namespace QX::Generics {

namespace {

std::string keyOf(int tutorial) {
    return fmt::format("Tuto_{}", tutorial);
}

}  // namespace

REGISTER(TutoManager::StepParams) {
    FIELDS(bAutoInit, initStep);
}

REGISTER(TutoManager) {
    FIELDS(ID, tutoList, bTutoCompleteAutoSave);
    METHODS(InitTuto, TutoComplete);
}

REGISTER(TutoTagID) {
    FIELDS(ID, objList);
}

void TutoManager::InitTuto() {
    for (const StepParams& step : tutoList) {
        if (step.bAutoInit) step.initStep.raise();
    }
    // Marked after the steps, since a set-up that asks isComplete, as TutoAssistant's does for
    // tutorial 0, would otherwise skip its hint.
    if (bTutoCompleteAutoSave) TutoComplete();
}

void TutoManager::TutoComplete() {
    prefs().setString(keyOf(ID), "Done");
}

bool TutoManager::isComplete(int tutorial) {
    return prefs().has(keyOf(tutorial));
}

}  // namespace QX::Generics
