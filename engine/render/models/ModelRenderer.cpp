/*
 * Draws a model with chosen colours, near or far by its size on the screen. draw() leaves early
 * when the object is out of range, shrunk to nothing or without a model. The two meshes belong to
 * the model, and only pointers to them are kept here.
 */
#include "engine/render/models/ModelRenderer.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Quality.h"
#include "engine/render/models/Model.h"

namespace engine {
namespace {

/// A model that covers fewer pixels than this, corner to corner, is drawn in its far version.
constexpr float kFarPixels = 44;

}  // namespace

const Mesh& ModelRenderer::mesh() {
    // `model` and `paints` count at the first call only, so set them before it.
    if (!near_) near_ = &model->mesh(paints, ModelDetail::Near);
    return *near_;
}

const Mesh& ModelRenderer::farMesh() {
    if (!far_) far_ = &model->mesh(paints, ModelDetail::Far);
    return *far_;
}

void ModelRenderer::draw(DrawList& list) {
    if (range && glm::distance(list.view().position, object().position()) > *range) return;
    const float shrink = shrinkNear(list.view(), object().position(), shrinksWithin);
    if (!model || shrink == 0) return;
    // Needs the model, so it comes after the null test. The near mesh measures the size even when
    // the far one is drawn.
    const float size = glm::length(mesh().bounds().size() * object().scale());
    // At a detail of 0.5 a model needs 88 pixels for the near version, since 87 * 0.5 = 43.5 is
    // below 44.
    const bool isFar = list.view().pixelsAt(object().position(), size) * quality().settings().detail < kFarPixels;
    const Mat4 pose = glm::scale(object().worldMatrix(), Vec3(shrink));
    list.add(isFar ? farMesh() : mesh(), pose, material ? *material : Material{});
}

void ModelRenderer::checkData() const {
    if (model) model->checkPaints(paints);
}

REGISTER(ModelRenderer) {
    FIELDS(model, paints, material, range, shrinksWithin);
    METHODS(setMaterial);
}

}  // namespace engine
