#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Ground.h"
#include "engine/render/terrain/Earthworks.h"
#include "engine/render/terrain/Relief.h"

namespace engine {

struct Instance;
struct TerrainRecipe;

/// Land made from a recipe and shaped to suit one level. It is centred on its object, which must not be turned, scaled
/// or moved later. Nothing is made until something asks for it.
class Terrain : public Drawable, public Ground {
public:
    Asset<TerrainRecipe> recipe;
    int seed = 1;
    /// On top of the recipe's own.
    std::vector<Hill> hills;
    std::vector<Course> courses;
    std::vector<Flat> flats;

    Terrain();
    ~Terrain() override;

    const HeightGrid& grid() const;
    /// Where the recipe's kind of scenery number `kind` stands, in the terrain's space.
    const std::vector<Instance>& scenery(int kind) const;

    Bounds groundBounds() const override;
    float groundHeight(float x, float z) const override;
    void draw(DrawList& list) override;
    void checkData() const override;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Made;

    Made& made() const;
    void makePicture();

    mutable std::unique_ptr<Made> made_;
};

}  // namespace engine
