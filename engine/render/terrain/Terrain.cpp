/*
 * Makes the land of one level when first asked and keeps the result in `made_`. The height grid is
 * built first, from the recipe and the level's own hills, courses and flats, and the planter then
 * places scenery on it. Queries for heights, bounds and scenery go through made(), so such a query
 * may be what builds the land. The views for drawing are added at the first draw, while kinds with
 * an `object` become scene objects in onCreate instead.
 */
#include "engine/render/terrain/Terrain.h"

#include "engine/render/terrain/HeightGrid.h"
#include "engine/render/terrain/LandView.h"
#include "engine/render/terrain/Planter.h"
#include "engine/render/terrain/SceneryView.h"
#include "engine/render/terrain/TerrainRecipe.h"

namespace engine {
namespace {

constexpr float kMostCells = 1024;

HeightGrid shapedGrid(const Terrain& terrain) {
    const TerrainRecipe& recipe = *terrain.recipe;
    // Copies only the Relief part, so the level's hills are added without changing the recipe.
    Relief relief = recipe;
    relief.hills.insert(relief.hills.end(), terrain.hills.begin(), terrain.hills.end());
    // The default recipe gives 6144 / 24 = 256 cells, which is then rounded up to a multiple of
    // `kChunkCells`.
    const int chunks = static_cast<int>(std::ceil(recipe.size / recipe.cellSize / kChunkCells));
    HeightGrid grid(relief, terrain.seed, chunks * kChunkCells, recipe.cellSize);

    // Flats come last: a course that ends on a runway must not dig it up.
    const Vec3 origin = terrain.object().position();
    for (const Course& course : terrain.courses) course.carve(grid, origin);
    for (const Flat& flat : terrain.flats) flat.clearApproaches(grid, origin);
    for (const Flat& flat : terrain.flats) flat.level(grid, origin);
    return grid;
}

}  // namespace

struct Terrain::Made {
    explicit Made(const Terrain& terrain) : grid(shapedGrid(terrain)), planter(grid, terrain.seed) {
        const auto [lowest, highest] = std::ranges::minmax(grid.field()->heights);
        const Vec3 origin = terrain.object().position();
        bounds = {origin + Vec3(-grid.halfSize(), lowest, -grid.halfSize()),
                  origin + Vec3(grid.halfSize(), highest, grid.halfSize())};
        scenery.resize(terrain.recipe->scenery.size());
    }

    /// Physical scenery is planted first, so that it stands in the same places with and without a picture.
    void plant(const std::vector<Scatter>& kinds, bool physical) {
        // Fills only slots that are still empty, so references handed out by Terrain::scenery()
        // stay valid.
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (!scenery[i] && kinds[i].isPhysical() == physical) scenery[i] = planter.plant(kinds[i]);
        }
    }

    // Must stay above `planter`, whose constructor takes it: members are initialised in the order
    // of declaration.
    HeightGrid grid;
    Planter planter;
    Bounds bounds;
    std::vector<std::optional<std::vector<Instance>>> scenery;
    std::optional<LandView> land;
    std::vector<SceneryView> sceneryViews;
};

Terrain::Terrain() = default;
Terrain::~Terrain() = default;

Terrain::Made& Terrain::made() const {
    // The constructor reads the terrain's fields and position once, so later changes to them do
    // not reshape the land. It must not call made() itself, as `made_` is null until it returns.
    if (!made_) made_ = std::make_unique<Made>(*this);
    return *made_;
}

const HeightGrid& Terrain::grid() const {
    return made().grid;
}

const std::vector<Instance>& Terrain::scenery(int kind) const {
    made().plant(recipe->scenery, true);
    // Does nothing for a physical kind, which the call above has planted. For another kind it
    // plants the whole non-physical group.
    made().plant(recipe->scenery, recipe->scenery[kind].isPhysical());
    return made().scenery[kind].value();
}

Bounds Terrain::groundBounds() const {
    return made().bounds;
}

float Terrain::groundHeight(float x, float z) const {
    const Vec3 origin = object().position();
    // With the object at (100, 5, 200), the point x = 110, z = 190 is looked up at (10, -10), and
    // 5 is added to the height found there.
    return origin.y + grid().heightAt({x - origin.x, z - origin.z});
}

void Terrain::makePicture() {
    made().land.emplace(grid(), recipe->colors, object().position());
    for (int kind = 0; kind < countOf(recipe->scenery); ++kind) {
        const Scatter& scatter = recipe->scenery[kind];
        if (!scatter.object) made().sceneryViews.emplace_back(scatter, scenery(kind), object().position());
    }
}

void Terrain::draw(DrawList& list) {
    if (!made().land) makePicture();
    made().land.value().draw(list);
    if (list.view().orthographic) return;
    for (SceneryView& view : made().sceneryViews) view.draw(list);
}

void Terrain::checkData() const {
    if (!recipe) throw DataError("a Terrain needs a recipe");
    const float cells = recipe->size / recipe->cellSize;
    // Negated as a whole so that NaN fails too. The limit applies to the width before it is
    // rounded up to chunks.
    if (!(recipe->cellSize > 0 && cells >= 1 && cells <= kMostCells)) {
        throw DataError(fmt::format("a terrain is from 1 to {} cells wide", kMostCells));
    }
}

void Terrain::onCreate() {
    for (int kind = 0; kind < countOf(recipe->scenery); ++kind) {
        const Asset<Template>& landmark = recipe->scenery[kind].object;
        if (!landmark) continue;
        for (const Instance& place : scenery(kind)) {
            instantiate(landmark, {object(), object().toWorld(place.position), place.rotation});
        }
    }
}

void Terrain::onEnable() {
    Drawable::onEnable();
    LiveList<Ground>::enter(*this);
}

void Terrain::onDisable() {
    LiveList<Ground>::leave(*this);
    Drawable::onDisable();
}

REGISTER(TerrainRecipe) {
    BASE(Relief);
    FIELDS(size, cellSize, colors, scenery);
}

REGISTER(Terrain) {
    FIELDS(recipe, seed, hills, courses, flats);
}

}  // namespace engine
