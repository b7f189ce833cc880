#pragma once

#include "race/powerups/weapons/Strike.h"

namespace engine {
class Image;
class Text;
enum class InputDevice;
}  // namespace engine

namespace QX::Generics {

class CurrentText;
class PowerUpsSystemAssistant;

/// Shows a player what they hold and which control uses it, their life, and where their gun points.
class WeaponsHud : public Component {
public:
    int player = 0;
    /// These show only while something is held, and the images among them take its colour.
    std::vector<Ref<SceneObject>> slots;
    std::vector<Ref<Image>> tinted;
    /// Further copies of the icon that `PowerUpsSceneRef` lists.
    std::vector<Ref<Image>> icons;
    Ref<CurrentText> label;
    /// Its parent is the key cap, which is hidden for a player at the touch screen.
    Ref<Text> control;

    Ref<Image> crosshair;
    AmmoIcons bullets;
    AmmoIcons mines;
    Ref<SceneObject> lockWarning;
    Ref<Image> lifeBar;
    /// The colours of the bar, from empty to full.
    std::vector<Color> lifeColors;

    /// Hands that vehicle's weapons their widgets, and follows them from then on.
    void serve(PowerUpsSystem& system);

private:
    void onLateUpdate() override;
    void showHeld(int powerUp);
    void describe(int powerUp);
    void showControl();
    void showLife() const;
    void followTarget() const;

    Ref<PowerUpsSystem> system_;
    Ref<PowerUpsSystemAssistant> weapons_;
    InputDevice device_{};
};

}  // namespace QX::Generics
