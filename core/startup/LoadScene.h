#pragma once

#include "core/steps/MethodList.h"

namespace QX::Generics {

/// Goes to another scene: runs a pre-load list, loads, runs the new scene's initialisation list and closes the
/// loading screen. A request made during a load is dropped.
class LoadScene : public Component {
public:
    static constexpr int kByName = -1;

    struct C_MethodLists {
        StepList methodsList;
    };

    static inline Ref<LoadScene> instance;

    bool b_EverythingDoneBeforeLoading = false;
    bool b_IsLoadingFinished = true;
    /// The pre-load lists.
    std::vector<C_MethodLists> multiMethodList;

    void LoadSceneWithSceneNumberAndSpecificCustomMethodList(int whichSceneToLoad, int whichMethodist = 0);
    void LoadSceneWithSceneNameAndSpecificCustomMethodList(const std::string& sceneName, int whichMethodist = 0,
                                                           int index = kByName);
    /// The short form for scene data: by name, after the first list.
    void loadNamed(const std::string& sceneName) { LoadSceneWithSceneNameAndSpecificCustomMethodList(sceneName); }

    Routine LoadYourAsyncSceneWithSpecificCustomMethodList(int index, int whichMethodist, std::string sceneName);
    Routine CallAllTheMethodsOneByOneWithSpecificCustomMethodList(int whichMethodist);

private:
    void onCreate() override;
};

}  // namespace QX::Generics
