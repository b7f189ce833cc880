/*
 * Reads models and builds their faces, render meshes and solid mesh. load() reads the description
 * first and then resolves the paints, since a paint can be told from a slot name only when the
 * slots are known. mesh() and solidMesh() build on first use and keep the result in the model, so
 * later changes to its parts do not reach meshes already made.
 */
#include "engine/render/models/Model.h"

#include "engine/physics/Collider.h"

namespace engine {
namespace {

/// The models that are being read, outermost first.
struct ModelsLoading : Service {
    std::vector<std::string> names;
};

class LoadingGuard {
public:
    // Throws before it adds the name. The destructor does not run after a throwing constructor, so
    // the list stays balanced.
    explicit LoadingGuard(const std::string& name) {
        if (contains(names_, name)) throw DataError("the model '" + name + "' includes itself");
        names_.push_back(name);
    }
    ~LoadingGuard() { names_.pop_back(); }

private:
    std::vector<std::string>& names_ = service<ModelsLoading>().names;
};

Mesh meshOf(const Faces& faces) {
    Mesh mesh;
    for (const Face& face : faces) face.addTo(mesh);
    return mesh;
}

TriangleMesh trianglesOf(const Faces& faces) {
    const Mesh mesh = meshOf(faces);
    TriangleMesh triangles{{}, {mesh.indices.begin(), mesh.indices.end()}};
    for (const Vertex& vertex : mesh.vertices) triangles.vertices.push_back(vertex.position);
    return triangles;
}

}  // namespace

std::shared_ptr<Model> Model::load(const std::string& name) {
    // Has to live until the node is read, so that a model loaded in the meantime finds this name
    // in the list.
    const LoadingGuard guard(name);
    const Node& node = assetNode("models", name);
    auto model = std::make_shared<Model>(readValue<Model>(node));
    if (model->parts.empty()) node.fail("a model needs parts");
    for (std::vector<ModelPart>* list : {&model->parts, &model->far, &model->solid}) {
        for (ModelPart& part : *list) part.resolvePaints(model->paints);
    }
    return model;
}

void Model::checkPaints(const Paints& chosen) const {
    for (const auto& [slot, color] : chosen) {
        if (!paints.contains(slot)) throw DataError("the model has no paint slot '" + slot + "'");
    }
}

Faces Model::faces(const Paints& chosen, ModelDetail level) const {
    Paints slots = chosen;
    // insert() leaves existing keys alone, so a chosen colour wins over the usual one.
    slots.insert(paints.begin(), paints.end());
    Faces all = facesOf(level == ModelDetail::Far && !far.empty() ? far : parts, slots, level);
    for (Face& face : all) face.finish.glow = std::max(face.finish.glow, glow);
    return all;
}

// Variants are matched by the colours as given: spelling out a usual colour makes a second mesh.
// The list never moves its entries, so returned references stay good when more variants are added.
const Mesh& Model::mesh(const Paints& chosen, ModelDetail level) {
    for (const Variant& variant : variants_) {
        if (variant.level == level && variant.paints == chosen) return variant.mesh;
    }
    return variants_.emplace_back(Variant{chosen, level, meshOf(faces(chosen, level))}).mesh;
}

const std::shared_ptr<const TriangleMesh>& Model::solidMesh() {
    if (!solidMesh_) {
        // Built at the far level in either case, so a `solid` part marked as `detail` is left out.
        const Faces shell = solid.empty() ? faces({}, ModelDetail::Far) : facesOf(solid, paints, ModelDetail::Far);
        solidMesh_ = std::make_shared<TriangleMesh>(trianglesOf(shell));
    }
    return solidMesh_;
}

Bounds Model::bounds() {
    Bounds box;
    for (const Vec3& point : solidMesh()->vertices) box.include(point);
    return box;
}

REGISTER(Model) {
    FIELDS(paints, parts, far, solid, glow);
}

}  // namespace engine
