/*
 * Scrolls a model's texture along one axis, by moving the offset of a material copy made on the
 * first run.
 */
#include "career/props/AnimatedUVs.h"

#include "engine/render/models/ModelRenderer.h"

REGISTER(AnimatedUVs) {
    FIELDS(scrollSpeed);
}

void AnimatedUVs::checkData() const {
    const Ref<ModelRenderer> model = object().get<ModelRenderer>();
    if (!model || !model->material) throw DataError("AnimatedUVs needs a ModelRenderer with a material beside it");
}

void AnimatedUVs::onFirstRun() {
    rend = object().get<ModelRenderer>();
    // A copy of its own, since other models may share the material.
    rend->setMaterial(Asset<Material>(std::make_shared<Material>(*rend->material)));
}

void AnimatedUVs::onUpdate() {
    // Worked out from the total game time, not added up by frame: at 0.5, three seconds give 1.5.
    rend->material->textureOffset = {static_cast<float>(gameTime()) * scrollSpeed, 0};
}
