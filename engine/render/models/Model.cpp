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
    explicit LoadingGuard(const std::string& name) {
        if (contains(names_, name)) throw DataError("the model '" + name + "' includes itself");
        names_.push_back(name);
    }
    ~LoadingGuard() { names_.pop_back(); }

private:
    std::vector<std::string>& names_ = service<ModelsLoading>().names;
};

template <class Index>
void addFan(std::vector<Index>& indices, std::size_t first, const Face& face) {
    for (std::size_t i = 2; i < face.points.size(); ++i) {
        for (const std::size_t corner : {first, first + i - 1, first + i})
            indices.push_back(static_cast<Index>(corner));
    }
}

Mesh meshOf(const Faces& faces) {
    Mesh mesh;
    for (const Face& face : faces) {
        addFan(mesh.indices, mesh.vertices.size(), face);
        for (const Vec3& point : face.points) mesh.vertices.emplace_back(point, face.normal, face.finish);
    }
    return mesh;
}

TriangleMesh trianglesOf(const Faces& faces) {
    TriangleMesh mesh;
    for (const Face& face : faces) {
        addFan(mesh.indices, mesh.vertices.size(), face);
        mesh.vertices.insert(mesh.vertices.end(), face.points.begin(), face.points.end());
    }
    return mesh;
}

}  // namespace

std::shared_ptr<Model> Model::load(const std::string& name) {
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
    slots.insert(paints.begin(), paints.end());
    return facesOf(level == ModelDetail::Far && !far.empty() ? far : parts, slots, level);
}

const Mesh& Model::mesh(const Paints& chosen, ModelDetail level) {
    for (const Variant& variant : variants_) {
        if (variant.level == level && variant.paints == chosen) return variant.mesh;
    }
    return variants_.emplace_back(Variant{chosen, level, meshOf(faces(chosen, level))}).mesh;
}

const std::shared_ptr<const TriangleMesh>& Model::solidMesh() {
    if (!solidMesh_) {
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
    FIELDS(paints, parts, far, solid);
}

}  // namespace engine
