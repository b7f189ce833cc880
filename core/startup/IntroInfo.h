#pragma once

#include "core/steps/MethodList.h"

namespace QX::Generics {

struct GlobalDatas;

/// Starts the game: behind the loading screen it runs the load list, then the scene's initialisation list.
class IntroInfo : public Component {
public:
    static inline Ref<IntroInfo> instance;

    bool introAlreadyLoaded = false;
    StepList methodsListLoad;
    bool isDataLoaded = false;
    bool b_DisplayLoadingScreen = true;
    Asset<GlobalDatas> globalDatas;

    Routine InitGame();
    Routine LoadDatasWhenGameIsLaunched();
    bool isLoadListRunning() const { return loadList_.isRunning(); }

private:
    void onCreate() override;
    void onFirstRun() override;

    RoutineHandle loadList_;
};

}  // namespace QX::Generics
