#pragma once

#include "core/Game.h"

namespace engine {
class Image;
class SceneLoad;
}  // namespace engine

/// A tool that loads and unloads scenes beside the open one from the keyboard: Q and E one scene, A and D the list,
/// and W starts again from the first scene.
class SceneHandler : public Component {
public:
    static inline Ref<SceneHandler> Instance;

    int LoadSceneIndex = 0;
    int UnloadSceneIndex = 0;
    std::vector<int> scenesIndexes;
    Ref<Image> spriteFillAmount;

    void LoadScene() { LoadScene(LoadSceneIndex); }
    void LoadScene(int index);
    void LoadScene(const std::vector<int>& indexes);
    void UnLoadScene() { UnLoadScene(UnloadSceneIndex); }
    void UnLoadScene(int index);
    void UnLoadScene(const std::vector<int>& indexes);
    void LoadAllScenes() { LoadScene(scenesIndexes); }
    void UnloadAllScenes() { UnLoadScene(scenesIndexes); }
    void LoadScene0();

private:
    void onCreate() override;
    void onUpdate() override;
    std::shared_ptr<SceneLoad> startLoad(int index);
    Routine showProgress();
    void fillBar(float amount) const;

    std::vector<std::shared_ptr<SceneLoad>> scenesToLoad;
    /// By build index, so that a second press does not load a scene that is still on its way.
    std::map<int, std::shared_ptr<SceneLoad>> latestLoads_;
};
