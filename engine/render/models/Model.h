#pragma once

#include <list>

#include "engine/render/models/ModelPart.h"

namespace engine {

struct TriangleMesh;

/// A description in data/models, and the meshes that are made from it when they are first needed.
class Model {
public:
    /// The slots that a user of the model may recolour, with their usual colours.
    Paints paints;
    std::vector<ModelPart> parts;
    /// A cheap version for the distance; by default the parts that are not marked as `detail`.
    std::vector<ModelPart> far;
    /// What a collider is made of; by default the far version.
    std::vector<ModelPart> solid;
    /// The least glow of any face. A little keeps an aircraft or a target easy to see at night.
    float glow = 0;

    static std::shared_ptr<Model> load(const std::string& name);
    /// Throws `DataError` when `chosen` names a slot that the model lacks.
    void checkPaints(const Paints& chosen) const;

    Faces faces(const Paints& chosen, ModelDetail level) const;
    const Mesh& mesh(const Paints& chosen = {}, ModelDetail level = ModelDetail::Near);
    const std::shared_ptr<const TriangleMesh>& solidMesh();
    /// Of the solid mesh.
    Bounds bounds();

private:
    struct Variant {
        Paints paints;
        ModelDetail level;
        Mesh mesh;
    };

    std::list<Variant> variants_;
    std::shared_ptr<const TriangleMesh> solidMesh_;
};

}  // namespace engine
