/*
 * Runs one background load at a time and copies its progress to the bar and the percentage each
 * frame until it is done.
 */
#include "career/loading/LoadingProgress.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

REGISTER(LoadingProgress) {
    FIELDS(fillImage, textPercentage);
    METHODS(LoadScene);
}

namespace {

/// A load that is held back goes no further than this.
constexpr float kReadyProgress = 0.9F;

}  // namespace

void LoadingProgress::onCreate() {
    Instance = this;
}

void LoadingProgress::LoadScene(int sceneIndex) {
    if (!load_.isRunning()) load_ = startRoutine(LoadSceneNow(sceneIndex));
}

Routine LoadingProgress::LoadSceneNow(int index) {
    co_await nextFrame();
    const std::shared_ptr<SceneLoad> load = scenes().loadInBackground(index);
    load->allowActivation = false;
    while (!load->isDone()) {
        // A held load stops at kReadyProgress, so waiting for isDone() without ever allowing
        // activation would not end. From there the bar shows 1 instead of 0.9.
        load->allowActivation = load->progress() >= kReadyProgress;
        FillPercentage(load->allowActivation ? 1 : load->progress());
        co_await nextFrame();
    }
}

void LoadingProgress::FillPercentage(float progress) {
    fillImage->fillAmount = progress;
    // The cast cuts off the fraction, so 0.456 reads 45%.
    textPercentage->text = fmt::format("{}%", static_cast<int>(progress * 100));
}
