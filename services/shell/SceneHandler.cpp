/*
 * Loads and unloads scenes on key presses and shows the progress of a list load on a fill bar.
 * Every additive load goes through startLoad, which refuses a scene that is loaded or on its way.
 * Loads from a list are also kept in scenesToLoad, which showProgress walks through frame by
 * frame.
 */
#include "services/shell/SceneHandler.h"

#include "core/idioms/Singleton.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"

REGISTER(SceneHandler) {
    FIELDS(LoadSceneIndex, UnloadSceneIndex, scenesIndexes, spriteFillAmount);
    METHODS(LoadAllScenes, UnloadAllScenes, LoadScene0);
}

void SceneHandler::onCreate() {
    keepAcrossScenes(Instance, *this);
}

void SceneHandler::onUpdate() {
    if (input().wentDown(Key::Q)) LoadScene();
    if (input().wentDown(Key::E)) UnLoadScene();
    if (input().wentDown(Key::A)) LoadAllScenes();
    if (input().wentDown(Key::D)) UnloadAllScenes();
    if (input().wentDown(Key::W)) LoadScene0();
}

std::shared_ptr<SceneLoad> SceneHandler::startLoad(int index) {
    // A reference into the map, so the assignment below records the new load. An index seen for
    // the first time gives a null entry, hence the null test.
    std::shared_ptr<SceneLoad>& latest = latestLoads_[index];
    if (scenes().isLoaded(scenes().nameAt(index)) || (latest && !latest->isDone())) return nullptr;
    return latest = scenes().loadInBackground(index, LoadMode::Additive);
}

void SceneHandler::LoadScene(int index) {
    startLoad(index);
}

void SceneHandler::LoadScene(const std::vector<int>& indexes) {
    for (const int index : indexes) {
        // startLoad returns null when it starts nothing, and showProgress dereferences each entry
        // without a test.
        if (auto load = startLoad(index)) scenesToLoad.push_back(std::move(load));
        startRoutine(showProgress());
    }
}

void SceneHandler::UnLoadScene(int index) {
    scenes().unload(scenes().nameAt(index));
}

void SceneHandler::UnLoadScene(const std::vector<int>& indexes) {
    for (const int index : indexes) UnLoadScene(index);
}

void SceneHandler::LoadScene0() {
    scenes().loadInBackground(0);
}

Routine SceneHandler::showProgress() {
    float total = 0;
    fillBar(0);
    // Goes by index because a further list load can append to the vector while this routine is
    // suspended.
    for (int i = 0; i < countOf(scenesToLoad); ++i) {
        while (!scenesToLoad[i]->isDone()) {
            total += scenesToLoad[i]->progress();
            fillBar(total / static_cast<float>(scenesToLoad.size()));
            co_await nextFrame();
        }
    }
    // The lower bound of 1 avoids a division by zero when no load was recorded.
    const float reached = clamp01(total / static_cast<float>(std::max(countOf(scenesToLoad), 1)));
    // Fills what remains by the frame time, so a bar that reached 0.4 has 0.6 left to run.
    for (float fill = reached; fill < 1; fill += deltaTime()) {
        fillBar(fill);
        co_await nextFrame();
    }
    fillBar(1);
}

void SceneHandler::fillBar(float amount) const {
    if (spriteFillAmount) spriteFillAmount->setFillAmount(amount);
}
