/*
 * Paints a camera's view in layers: opaque meshes, then clouds, water, sky and shadows, then
 * blended meshes, sprites and whatever the filters put on the lens. The opaque meshes come first
 * because their depth decides where later layers show. The lists are kept between calls and
 * started afresh for each camera.
 */
#include "engine/render/passes/ScenePainter.h"

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "engine/render/ScreenFilter.h"
#include "engine/render/gl/State.h"
#include "engine/render/sky/Environment.h"
#include "engine/render/sky/Water.h"

namespace engine {

int ScenePainter::paint(const Camera& camera, std::span<ScreenFilter* const> filters) {
    Vec2 shift;
    for (const ScreenFilter* filter : filters) shift += filter->shift();
    const Stage stage{camera.view(shift), currentSky()};
    collect(stage.view, filters);
    // Begun even if no clouds follow, or the sum at the end would count those of an earlier
    // camera.
    cloudList_.begin(stage.view);

    gl::clearDepth();
    meshes_.drawOpaque(stage, list_);
    if (!camera.orthographic) paintSurroundings(stage, camera.clear == Camera::Clear::Sky);
    gl::flush();
    meshes_.drawBlended(stage, list_);
    sprites().draw(stage, list_.sprites(), SpritePass::Place::Scene);
    paintLens(stage, filters);
    return list_.triangleCount() + cloudList_.triangleCount();
}

void ScenePainter::collect(const View& view, std::span<ScreenFilter* const> filters) {
    list_.begin(view);
    for (Drawable* drawable : LiveList<Drawable>::all()) {
        if (view.layers.has(drawable->object().layer)) drawable->draw(list_);
    }
    for (ScreenFilter* filter : filters) filter->drawInScene(list_);
    // Sorting waits until the drawables and the filters have both added their items.
    list_.sort();
}

void ScenePainter::paintSurroundings(const Stage& stage, bool withSky) {
    if (const Ref<Environment> environment = Environment::current(); withSky && environment) {
        clouds().draw(cloudList_, stage.sky.cloudCover, environment->cloudHeights);
        cloudMeshes_.drawClouds(stage, cloudList_);
    }
    if (const Ref<Water> sea = Water::current(); sea && stage.view.layers.has(sea->object().layer)) {
        water().draw(stage, *sea);
    }
    // The sky comes after clouds and water, so the depth test spares it the pixels they cover.
    // Shadows are blended, so they follow the water they may fall on.
    if (withSky) sky_.draw(stage, sprites());
    shadows_.draw(stage);
}

void ScenePainter::paintLens(const Stage& stage, std::span<ScreenFilter* const> filters) {
    lens_.clear();
    for (ScreenFilter* filter : filters) filter->drawOnLens(lens_, stage.view.size.x / stage.view.size.y);
    sprites().draw(stage, lens_, SpritePass::Place::Lens);
}

}  // namespace engine
