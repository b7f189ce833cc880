#pragma once

#include "engine/reflect/Asset.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/models/Paint.h"

namespace engine {

class Mesh;
class Model;

/// Shows a model at its object, and the model's far version once it is small on the screen.
class ModelRenderer : public Drawable {
public:
    Asset<Model> model;
    /// New colours for some of the model's paint slots.
    Paints paints;
    Asset<Material> material;
    /// When set, it is not drawn from further away than this.
    std::optional<float> range;
    /// For what a camera may fly through: see `shrinkNear`.
    float shrinksWithin = 0;

    void setMaterial(Asset<Material> value) { material = std::move(value); }
    /// In its object's space.
    const Mesh& mesh();

    void draw(DrawList& list) override;
    void checkData() const override;

private:
    const Mesh& farMesh();

    const Mesh* near_ = nullptr;
    const Mesh* far_ = nullptr;
};

}  // namespace engine
