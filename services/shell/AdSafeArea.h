#pragma once

#include "core/Game.h"
#include "engine/platform/Device.h"

namespace Lumet {

/// Keeps its panel inside the screen's safe area, and clear of the room that is reserved for a banner.
class AdSafeArea : public Component {
public:
    enum class SimDevice { None, AdSpace_Bottom, AdSpace_Top };

    /// The reserved room has no width of its own: a panel that keeps clear of it turns `ConformX` off.
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;

    /// What is reserved, for all panels.
    static SimDevice& Sim();

    void Refresh();
    static ScreenArea GetSafeArea();
    void ApplySafeArea(ScreenArea r);

private:
    void onEnable() override { Refresh(); }
    void onFirstRun() override { Refresh(); }

    ScreenArea LastSafeArea;
    glm::ivec2 LastScreenSize;
};

/// Reserves room for the top banner if the device is online at launch.
class AdSafeAreaManager : public Component {
public:
    static inline Ref<AdSafeAreaManager> Instance;

    Ref<SceneObject> adSpaceUI;

    void SafeAreaEnable();
    void ToggleSafeArea() const;
    void ToggleAdsSafeAreaSprite(bool val);

private:
    void onCreate() override;

    int SimIdx = 0;
};

}  // namespace Lumet
