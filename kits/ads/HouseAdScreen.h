#pragma once

#include "kits/ads/AdNetwork.h"

namespace engine {
class Text;
}  // namespace engine

namespace kits {

/// The full-screen view of the house advertisements. While it is open the game stands still and is silent.
class HouseAdScreen : public Component {
public:
    Ref<SceneObject> view;
    /// Shown in turn.
    std::vector<Ref<SceneObject>> posters;
    Ref<SceneObject> waitingNote;
    Ref<SceneObject> earnedNote;
    Ref<Text> countdown;
    float rewardSeconds = 5;

    bool isOpen() const { return static_cast<bool>(onClosed_); }
    /// `onClosed` hears whether a reward was earned, before the game resumes.
    void open(bool offersReward, std::function<void(bool)> onClosed);
    void close();

private:
    void onCreate() override;
    void showCountdown();
    bool hasEarned() const;

    std::function<void(bool)> onClosed_;
    std::optional<double> rewardTime_;
    int nextPoster_ = 0;
    bool soundWasPaused_ = false;
};

}  // namespace kits
