#pragma once

#include "engine/render/ScreenFilter.h"

namespace kits {
using namespace engine;

/// Drops that land on the lens and run off it.
class RainFilter : public ScreenFilter {
public:
    float Fade = 1;

    void drawOnLens(SpriteBatch& sprites, float aspect) override;
};

/// Rain that falls through the scene around the camera, under a grey veil.
class Rain3DFilter : public ScreenFilter {
public:
    float Fade = 1;

    void drawInScene(DrawList& list) override;
    void drawOnLens(SpriteBatch& sprites, float aspect) override;
};

/// Flakes that drift through the scene around the camera.
class Snow3DFilter : public ScreenFilter {
public:
    float Intensity = 1;

    void drawInScene(DrawList& list) override;
};

/// A white-out of snow driven across the lens.
class BlizzardFilter : public ScreenFilter {
public:
    float Fade = 1;

    void drawOnLens(SpriteBatch& sprites, float aspect) override;
};

}  // namespace kits
