/*
 * Gives a collider the solid mesh of its own model, or else of the ModelRenderer on the same
 * object.
 */
#include "engine/render/models/ModelCollider.h"

#include "engine/render/models/Model.h"
#include "engine/render/models/ModelRenderer.h"

namespace engine {

Model* ModelCollider::source() const {
    const Ref<ModelRenderer> renderer = object().get<ModelRenderer>();
    return model || !renderer ? model.get() : renderer->model.get();
}

// Needs a source, which checkData() demands. The mesh is shared with the model and made on first
// use.
ColliderShape ModelCollider::shape() const {
    return {.kind = ColliderShape::Kind::Mesh, .mesh = source()->solidMesh()};
}

void ModelCollider::checkData() const {
    if (!source()) throw DataError("a ModelCollider needs a model, or a ModelRenderer that has one");
}

REGISTER(ModelCollider) {
    BASE(Collider);
    FIELDS(model);
}

}  // namespace engine
