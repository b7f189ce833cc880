/*
 * Gives physics the shape of a terrain: the height field for the land, and one merged triangle
 * mesh for the solid scenery. Both colliders read the Terrain on their own object, which the
 * shared checkData() requires, and asking for a shape makes the land if nothing has yet.
 */
#include "engine/render/terrain/TerrainColliders.h"

#include "engine/render/DrawList.h"
#include "engine/render/models/Model.h"
#include "engine/render/terrain/HeightGrid.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/render/terrain/TerrainRecipe.h"

namespace engine {
namespace {

void append(TriangleMesh& whole, const TriangleMesh& piece, const Instance& place) {
    // Indices go first, while the vertex count is still that of the earlier pieces: with 8
    // vertices in `whole`, index 2 of the piece becomes 10.
    for (const int index : piece.indices) whole.indices.push_back(countOf(whole.vertices) + index);
    for (const Vec3& point : piece.vertices) {
        whole.vertices.push_back(place.position + place.rotation * (point * place.scale));
    }
}

TriangleMesh solidScenery(const Terrain& terrain) {
    TriangleMesh mesh;
    for (int kind = 0; kind < countOf(terrain.recipe->scenery); ++kind) {
        const Scatter& scatter = terrain.recipe->scenery[kind];
        if (!scatter.solid) continue;
        // A solid kind must have a model with a solid mesh, as both are dereferenced here.
        for (const Instance& place : terrain.scenery(kind)) append(mesh, *scatter.model->solidMesh(), place);
    }
    return mesh;
}

}  // namespace

ColliderShape TerrainCollider::shape() const {
    return {.kind = ColliderShape::Kind::Heights, .heights = object().get<Terrain>()->grid().field()};
}

void TerrainCollider::checkData() const {
    if (!object().get<Terrain>()) throw DataError("this collider needs a Terrain on its object");
}

ColliderShape SceneryCollider::shape() const {
    const auto mesh = std::make_shared<TriangleMesh>(solidScenery(*object().get<Terrain>()));
    return {.kind = ColliderShape::Kind::Mesh, .mesh = mesh};
}

REGISTER(TerrainCollider) {
    BASE(Collider);
}

REGISTER(SceneryCollider) {
    BASE(Collider);
}

}  // namespace engine
