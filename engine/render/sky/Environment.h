#pragma once

#include <optional>

#include "engine/reflect/Asset.h"
#include "engine/render/sky/Sky.h"
#include "engine/scene/Component.h"

namespace engine {

/// A scene's sky and haze. The one that became live last holds; without any, a clear day does.
class Environment : public Component {
public:
    Asset<Sky> sky;
    /// These two replace the sky's own haze.
    std::optional<Color> fogColor;
    std::optional<float> fogDensity;
    /// Replaces the sky's own, to put the sun where a scene looks best.
    std::optional<float> sunHeading;
    /// The heights between which clouds float.
    Vec2 cloudHeights{520, 950};

    static Ref<Environment> current();
    void setSky(Asset<Sky> value) { sky = std::move(value); }

protected:
    void onEnable() override;
    void onDisable() override;
};

/// While live, it replaces the colour and strength of the sky's own light, which still comes from the sun or moon.
class DirectionalLight : public Component {
public:
    Color color{1, 0.95F, 0.84F};
    float intensity = 1;

protected:
    void onEnable() override;
    void onDisable() override;
};

/// The sky that holds now, with what the environment and the light replace.
Sky currentSky();

}  // namespace engine
