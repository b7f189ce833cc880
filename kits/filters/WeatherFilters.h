#pragma once

#include "engine/render/ScreenFilter.h"

namespace kits {
using namespace engine;

/// How fast a camera moves, judged from where it was last seen.
class CameraMotion {
public:
    Vec3 velocityAt(Vec3 position);

private:
    Vec3 position_;
    Vec3 velocity_;
    double time_ = -1;
};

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

private:
    CameraMotion motion_;
};

/// Flakes that drift through the scene around the camera.
class Snow3DFilter : public ScreenFilter {
public:
    float Intensity = 1;

    void drawInScene(DrawList& list) override;

private:
    CameraMotion motion_;
};

/// A white-out of snow driven across the lens.
class BlizzardFilter : public ScreenFilter {
public:
    float Fade = 1;

    void drawOnLens(SpriteBatch& sprites, float aspect) override;
};

}  // namespace kits
