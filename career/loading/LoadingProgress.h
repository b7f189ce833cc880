#pragma once

#include "core/Game.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Loads a scene in the background, behind a bar and a percentage.
class LoadingProgress : public Component {
public:
    static inline Ref<LoadingProgress> Instance;

    Ref<Image> fillImage;
    Ref<Text> textPercentage;

    /// Only the first request counts.
    void LoadScene(int sceneIndex);
    Routine LoadSceneNow(int index);
    /// `progress` is 0..1.
    void FillPercentage(float progress);

protected:
    void onCreate() override;

private:
    RoutineHandle load_;
};
