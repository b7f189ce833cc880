#pragma once

#include "core/idioms/BoolStep.h"

namespace engine {
class Camera;
class Widget;
}  // namespace engine

namespace QX::Generics {

/// Lays the cameras and the HUD out for one player, or for two side by side.
class InitUIDependingGameMode : public PairStepComponent {
public:
    struct StepElement {
        static constexpr int kWidget = 0;
        static constexpr int kCamera = 1;

        int type = kWidget;
        int idInTheList = 0;
    };
    struct RectTransformElement {
        Ref<Widget> rect;
        bool b_Enabled = false;
        bool b_Scale = false;
        Vec3 newScale{1};
        bool b_Anchors = false;
        Vec2 newAnchorMin{1};
        Vec2 newAnchorMax{1};
        bool b_Pivot = false;
        Vec2 newPivot{1};
    };
    struct CameraElement {
        Ref<Camera> cam;
        /// Cleared, it leaves the camera as it is.
        bool b_Enabled = false;
        bool b_ViewportRect = false;
        float ViewportRectX = 0;
        float ViewportRectY = 0;
        float ViewportRectW = 1;
        float ViewportRectH = 1;
    };
    struct InitGameMode {
        std::vector<StepElement> steps;
        std::vector<RectTransformElement> listRectTransform;
        std::vector<CameraElement> listCamera;
    };

    static inline Ref<InitUIDependingGameMode> instance;

    /// The layout for two players, then the one for any other number.
    std::vector<InitGameMode> listInitGameMode;

    bool bInitSpliScreenUI();

    void checkData() const override;

private:
    void onCreate() override;
    Routine layOutRoutine();
};

}  // namespace QX::Generics
