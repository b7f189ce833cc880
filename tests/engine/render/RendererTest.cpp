/*
 * Draws whole scenes and judges them by the pixels of the resulting Snapshot. Positions in a
 * picture are fractions of its width and height, with 0 at the left and at the bottom. Where an
 * exact colour cannot be foretold, a test compares two pictures that differ in one thing, so
 * everything else in the scene must stay as it was between the two draws. Objects from earlier
 * builds remain in the world, which is why the loops switch theirs off again.
 */
#include "engine/render/Quality.h"
#include "engine/render/sky/Environment.h"
#include "tests/support/Near.h"
#include "tests/support/PictureTest.h"

using RendererTest = PictureTest;

TEST_F(RendererTest, CamerasKeepToTheirViewportsMasksAndOrder) {
    // The first camera has the highest order, so it draws last, over the red one. Its empty mask
    // shows no objects, and its background of about half alpha turns red 1 into 0.5. The sprite is
    // on the Aircraft layer, which the red camera's mask leaves out.
    build(R"(
- Camera: {order: 2, clear: Color, background: "#00000080", viewport: [0, 0, 0.25, 0.25], cullingMask: []}
- Camera: {clear: Color, background: "#ff0000", viewport: [0, 0, 0.5, 1], cullingMask: [Default]}
- Camera: {clear: Color, background: "#0000ff", viewport: [0.5, 0, 0.5, 1]}
- {layer: Aircraft, position: [0, 0, 10], SpriteRenderer: {color: "#00ff00", size: 3}})");
    // The same colours must come out with and without multisampling.
    for (const int samples : {0, 4}) {
        quality().setAntiAliasing(samples);
        const Snapshot picture = draw();
        EXPECT_TRUE(isNear(picture.at(0.25F, 0.5F), Vec3(1, 0, 0), 0.02F));
        EXPECT_TRUE(isNear(picture.at(0.75F, 0.5F), Vec3(0, 1, 0), 0.02F));
        EXPECT_TRUE(isNear(picture.at(0.75F, 0.9F), Vec3(0, 0, 1), 0.02F));
        EXPECT_TRUE(isNear(picture.at(0.1F, 0.1F), Vec3(0.5F, 0, 0), 0.02F));
    }
}

TEST_F(RendererTest, ACameraCanDrawBetweenCanvases) {
    // The camera draws above canvas 0 and below canvas 1. It clears nothing, so the red stays
    // visible around the sprite, while the blue right half covers the sprite from the middle on.
    build(R"(
- {Canvas: {sortOrder: 0}, children: [{Widget: {anchor: fill, size: 0}, Image: {color: "#ff0000"}}]}
- {Canvas: {sortOrder: 1}, children: [{Widget: {anchor: [0.5, 0, 1, 1], size: 0}, Image: {color: "#0000ff"}}]}
- Camera: {clear: Nothing, canvasOrder: 0}
- {position: [0, 0, 10], SpriteRenderer: {color: "#00ff00", size: 6}})");
    frames();
    for (const int samples : {0, 2}) {
        quality().setAntiAliasing(samples);
        const Snapshot picture = draw();
        EXPECT_TRUE(isNear(picture.at(0.1F, 0.5F), Vec3(1, 0, 0), 0.02F));
        EXPECT_TRUE(isNear(picture.at(0.45F, 0.5F), Vec3(0, 1, 0), 0.02F));
        EXPECT_TRUE(isNear(picture.at(0.55F, 0.5F), Vec3(0, 0, 1), 0.02F));
    }
}

TEST_F(RendererTest, SkyAndSeaMeetInTheHaze) {
    build(R"(
- {position: [0, 100, 0], Camera: {}}
- {Environment: {sky: day, fogColor: "#ff0000"}, Water: {deep: "#008000"}})");
    const Snapshot day = draw();
    // From top to bottom the picture shows sky, then the red fog colour at the horizon, then sea
    // in which green outweighs blue.
    EXPECT_GT(day.at(0.5F, 0.98F).b, 0.8F);
    EXPECT_TRUE(isNear(day.at(0.5F, 0.5F), Vec3(1, 0, 0), 0.1F));
    EXPECT_GT(day.at(0.5F, 0.02F).g, day.at(0.5F, 0.02F).b * 1.5F);
    the<Environment>().setSky(Asset<Sky>::named("night"));
    EXPECT_LT(draw().at(0.9F, 0.98F).b, 0.5F);
}

TEST_F(RendererTest, ShadowLiesOnWaterAndOnADeckAboveIt) {
    // The aircraft flies above a camera that looks straight down, so it is not in the picture
    // itself and its shadow is the whole difference.
    build(R"(
- {position: [0, 60, 0], rotation: [90, 0, 0], Camera: {}}
- {Water: {}}
- name: Aircraft
  position: [0, 100, 0]
  ShadowCaster: {}
  ModelRenderer: {model: aircraft/fighter}
- {name: Deck, active: false, position: [0, 30, 0], BoxCollider: {size: [80, 1, 80]}})");
    const auto shaded = [this] {
        frames(2);
        // No frame runs between the two draws, so the water stands still and does not count as a
        // difference.
        const Snapshot with = draw();
        at("Aircraft").setActive(false);
        const Snapshot without = draw();
        at("Aircraft").setActive(true);
        return with.differenceFrom(without);
    };
    const float onWater = shaded();
    EXPECT_GT(onWater, 0.005F);
    at("Deck").setActive(true);
    // The deck's top is 29.5 below the camera and the water 60, so the shadow looks about twice as
    // wide and four times as large. Asking for double leaves room.
    EXPECT_GT(shaded(), onWater * 2) << "the deck is nearer to the camera";
}

TEST_F(RendererTest, HigherQualityDrawsMore) {
    build("[{use: landscapes/islands}, {position: [0, 100, 0], Camera: {}}]");
    int triangles = 0;
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        quality().setLevel(level);
        draw();
        // Starting from 0, this also asks the lowest level to draw something.
        EXPECT_GT(renderer.triangleCount(), triangles);
        triangles = renderer.triangleCount();
    }
}

TEST_F(RendererTest, EveryKindOfMaterialShows) {
    build(R"([{Camera: {clear: Color, background: "#404040"}}])");
    const Snapshot empty = draw();
    std::vector<Snapshot> seen{empty};
    for (const char* material :
         {"{}", "shield", "beacon", "{blend: Additive}", "{pattern: Chevrons, patternColor: ink}",
          "{pattern: Chevrons, patternColor: ink, textureOffset: [0.5, 0]}"}) {
        SceneObject& model = build(fmt::format(
            "[{{position: [0, -25, 60], ModelRenderer: {{model: craft/balloon, material: {}}}}}]", material));
        const Snapshot picture = draw();
        // Compared with the empty picture and with each earlier material, so one that is invisible
        // fails, and so does one that looks like another. The last two differ in their texture
        // offset alone.
        for (const Snapshot& other : seen) EXPECT_GT(picture.differenceFrom(other), 0.01F) << material;
        seen.push_back(picture);
        model.setActive(false);
    }
}

TEST_F(RendererTest, LinesAndEveryLookOfParticleShow) {
    // Pitched down 20 degrees from a height of 4, the view passes 0.4 above the effect 10 metres
    // ahead, which is thus seen obliquely from above.
    build(R"([{position: [0, 4, 0], rotation: [20, 0, 0], Camera: {clear: Color, background: "#404040"}}])");
    const Snapshot empty = draw();
    std::vector<std::string> effects{"LineRenderer: {points: [[-4, 0, 0], [4, 0, 0]], width: 1}"};
    for (const char* look : {"Puff", "Shard", "Flake", "Glow", "Disc", "Ring", "Star", "Streak", "Ripple"}) {
        effects.push_back(fmt::format("ParticleSystem: {{look: {}, burst: 20, size: 3, speed: 5}}", look));
    }
    for (const std::string& effect : effects) {
        // The two spaces make the effect a second key of the same object.
        SceneObject& object = build("- position: [0, 0, 10]\n  " + effect);
        run(0.2F);
        EXPECT_GT(draw().differenceFrom(empty), 0.005F) << effect;
        object.setActive(false);
    }
}

TEST_F(RendererTest, SaysWhenAPictureCannotBeSaved) {
    draw();
    EXPECT_TRUE(renderer.savePicture(userFolder.path() / "shot.png"));
    // A PNG file starts with one byte that is not text, followed by these three letters.
    EXPECT_EQ(userFolder.read("shot.png").substr(1, 3), "PNG");
    EXPECT_FALSE(renderer.savePicture(userFolder.path() / "missing/shot.png"));
}
