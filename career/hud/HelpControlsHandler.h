#pragma once

#include "core/Game.h"

/// Teaches the controls in the first level: five hints in turn, each in slow motion until the player follows it.
class HelpControlsHandler : public Component {
public:
    static inline Ref<HelpControlsHandler> Instance;

    /// Throttle, up, left, right, down.
    std::vector<Ref<SceneObject>> helpOrderHelper;
    /// The hint that is shown now, or next.
    int index = 0;

    void SpeedSliderFollowed() { follow(Hint::Throttle); }
    void UpControlFollowed() { follow(Hint::Up); }
    void LeftControlFollowed() { follow(Hint::Left); }
    void RightControlFollowed() { follow(Hint::Right); }
    void DownControlFollowed() { follow(Hint::Down); }
    void EnableHelp();
    void DisableCurrentHelp();

    void checkData() const override;

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onDisable() override;

private:
    enum class Hint { Throttle, Up, Left, Right, Down, Count };

    void follow(Hint hint);
};
