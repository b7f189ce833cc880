#pragma once

#include "core/Game.h"

/// Asks an online player for a rating some time into the scene, with the game frozen meanwhile.
/// Four or five stars go on to the store and end the asking; fewer are thanked for and asked again later.
class RateUsManager : public Component {
public:
    static inline Ref<RateUsManager> instance;

    /// The lit stars. Each one's parent has its button.
    std::vector<Ref<SceneObject>> starsObjects;
    Ref<SceneObject> localReviewPanel;
    Ref<SceneObject> thankYouScreen;
    /// Raised whenever the prompt closes.
    SceneEvent<> OnFailedAction;
    int timeToShow = 0;

    static bool RateUsShown();

    void ShowLocalRateUsScreen();
    /// `index` is the number of stars.
    void OnStarClick(int index);
    void DisableSelf();
    void NoThanks() { DisableSelf(); }
    void TimeScale() { setTimeScale(1); }

private:
    void onFirstRun() override { schedulePrompt(); }
    void onDestroy() override;
    void schedulePrompt();
    void showStars(int count, bool interactable);
    Routine closeAfter(float realDelay);
    Routine reviewInStore();

    bool thank = false;
    bool isPrompting_ = false;
    RoutineHandle closing_;
};
