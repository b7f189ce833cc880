/*
 * Makes models from short YAML parts and measures the meshes, so that shape, winding and paint are
 * checked by numbers that can be worked out by hand. sumOver walks the triangles, and volumeOf and
 * areaIn give it the measure to add up. The fixture's model() writes the text as the model
 * `subject`, with a `cube` beside it for including. The last tests go beyond the mesh, to load
 * errors, the collider and the shipped models.
 */
#include "engine/physics/Casts.h"
#include "engine/render/models/Model.h"
#include "engine/scene/DataCheck.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace {

const Color kRed{1, 0, 0};
const Color kBlue{0, 0, 1};

/// Sums `measure(a, b, c)` over the triangles of a mesh.
template <class Measure>
float sumOver(const Mesh& mesh, Measure measure) {
    float sum = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The first corner is handed over whole, for its colour and normal; of the other two the
        // measures need just the position.
        sum += measure(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]].position,
                       mesh.vertices[mesh.indices[i + 2]].position);
    }
    return sum;
}

/// Measured from a far point, so that a hole or a face turned inwards shows.
float volumeOf(const Mesh& mesh) {
    return sumOver(mesh, [](const Vertex& a, Vec3 b, Vec3 c) {
        // Adds the signed volume of the tetrahedron between each triangle and the point. In a
        // closed mesh the point cancels out. Measured from the origin, a missing face whose plane
        // runs through the origin would add 0 and go unnoticed.
        return glm::dot(a.position - Vec3(7, 11, 13), glm::cross(b - a.position, c - a.position)) / 6;
    });
}

float areaIn(Color color, const Mesh& mesh) {
    const PackedColor wanted(color);
    return sumOver(mesh, [&](const Vertex& a, Vec3 b, Vec3 c) {
        // Alpha is left out, and the first corner's colour stands for the triangle.
        const bool matches = a.color.r == wanted.r && a.color.g == wanted.g && a.color.b == wanted.b;
        // Taking the area along the normal makes a triangle count as negative when its winding and
        // its normal disagree, so the sum comes out too small.
        return matches ? glm::dot(glm::cross(b - a.position, c - a.position), a.normal) / 2 : 0;
    });
}

class ModelTest : public WorldTest {
protected:
    Model& model(const std::string& yaml) {
        useAssets({{"models/subject.yaml", yaml},
                   {"models/cube.yaml", "{paints: {body: white}, parts: [{box: 1, color: body}]}"}});
        return *Asset<Model>::named("subject");
    }
};

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    const std::pair<std::string, float> volumes[] = {
        {"box: [1, 2, 3]", 6},
        {"box: [1, 2, 3], at: [4, 0, 0], turn: [10, 20, 30], mirror: true, repeat: [{count: 2, step: 5}]", 24},
        {"cylinder: [1, 2], sides: 90", 2 * kPi},
        {"cone: [1, 3], sides: 90", kPi},
        {"sphere: 1, sides: 90", 4 * kPi / 3},
        {"torus: [2, 0.5], sides: 90, tubeSides: 60", kPi * kPi},
        {"lathe: [[1, 2], [1, 0]], sides: 4", 4},
        {"extrude: [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]], depth: 2", 14},
        {"rod: [[0, 0, 0], [0, 3, 4]], radius: 1, sides: 4", 10},
        {"loft: [[3, 2, 1, 0], [0, 2, 1, 5]], sides: 4", 12},
        {"wing: [[0, 0, 0, 2], [5, 0, 3, 2]], thickness: 0.1", 1.102F},
    };
    for (const auto& [part, volume] : volumes) {
        // One percent leaves room for the round shapes, which have flat sides and fall slightly
        // short of the formula.
        EXPECT_NEAR(volumeOf(model("parts: [{" + part + "}]").mesh()), volume, volume / 100) << part;
    }
}

TEST_F(ModelTest, BandsRepaintExactlyWhatLiesInThem) {
    const Mesh& mesh = model(R"(
parts:
  - box: [2, 10, 2]
    color: "#ff0000"
    bands: [{y: [1, 2], repeat: [{count: 3, step: [0, 2, 0]}], color: "#0000ff"}])")
                           .mesh();
    // Three bands, each 1 high around a perimeter of 8, make 24. The whole box has 88, which
    // leaves 64 red.
    EXPECT_NEAR(areaIn(kBlue, mesh), 24, 1e-3);
    EXPECT_NEAR(areaIn(kRed, mesh), 64, 1e-3);
}

TEST_F(ModelTest, PaintsReachIncludedModelsAndDetailStaysNear) {
    Model& subject = model(R"(
paints: {trim: "#ff0000"}
parts:
  - {model: cube, paints: {body: trim}}
  - {color: trim, detail: true, parts: [{panel: [1, 2]}]})");
    // The cube's six faces and the panel's area of 2. The cube is red because its `body` is
    // painted with the outer `trim`, so replacing `trim` recolours both.
    EXPECT_FLOAT_EQ(areaIn(kRed, subject.mesh()), 8);
    EXPECT_FLOAT_EQ(areaIn(kBlue, subject.mesh({{"trim", kBlue}})), 8);
    // Far away the detail part is left out and the cube remains.
    EXPECT_FLOAT_EQ(areaIn(kRed, subject.mesh({}, ModelDetail::Far)), 6);
}

TEST_F(ModelTest, MistakesAreErrorsAtLoad) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"parts: [{box: 1, sphere: 1}]", "subject.yaml:1: a part is one shape"},
        {"parts: [{lathe: [[1, 1]]}]", "two points or more"},
        {"parts: [{box: 1, bands: [{color: bodyy}]}]", "subject.yaml:1"},
        {"parts: [{model: subject}]", "includes itself"},
        {"parts: [{box: 1}]", "no paint slot 'body'"},
    };
    for (const auto& [yaml, message] : mistakes) {
        useAssets({{"models/subject.yaml", yaml}});
        const std::string error = buildError("- {name: A, ModelRenderer: {model: subject, paints: {body: white}}}");
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

TEST_F(ModelTest, ColliderFollowsTheShapeNotItsBox) {
    build("- {use: props/prop, with: {model: course/start_gate}, position: [0, 0, 100]}");
    frames(2);
    // At height 50 the ray goes through the opening of the gate, where a box around the whole
    // model would stop it. At 120 it meets the front, 3 before the gate's centre.
    EXPECT_FALSE(castRay({0, 50, 0}, kForward, 200));
    const std::optional<CastHit> hit = castRay({0, 120, 0}, kForward, 200);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(isNear(hit->point, {0, 120, 97}, 0.1F));
}

TEST_F(ModelTest, EveryShippedModelCanBeMade) {
    for (const std::string& name : assetNames("models")) {
        Model& shipped = *Asset<Model>::named(name);
        // A single broken vertex position makes the whole sum not finite.
        EXPECT_TRUE(std::isfinite(volumeOf(shipped.mesh()))) << name;
        EXPECT_FALSE(shipped.bounds().isEmpty()) << name;
        EXPECT_LE(shipped.mesh({}, ModelDetail::Far).triangleCount(), shipped.mesh().triangleCount()) << name;
    }
}

}  // namespace
