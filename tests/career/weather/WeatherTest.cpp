/*
 * Sets up the weather of a mission scene with chosen weights or key presses and follows the
 * filters and the rain sound through fading in, holding and clearing. begin() restarts the game
 * first, so one test can make several independent draws.
 */
#include "career/weather/CameraEffectHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "kits/filters/PictureFilters.h"
#include "kits/filters/WeatherFilters.h"
#include "tests/support/WorldTest.h"

namespace {

class WeatherTest : public WorldTest {
protected:
    void begin(const std::string& fields) {
        restart();
        // The fields go inside the handler's own braces, so each test overrides just the values it
        // names.
        build(fmt::format("- {{use: missions/scene/weather, CameraEffectHandler: {{{}}}}}", fields));
        frames(2);
    }

    static void press(Key key) {
        input().post(KeyEvent{key, true});
        frames();
        input().post(KeyEvent{key, false});
        frames(2);
    }

    static CameraEffectHandler& weather() { return *CameraEffectHandler::Instance; }
};

TEST_F(WeatherTest, TheDrawGoesByWeightAndOnlyWhereTheLevelAllows) {
    // Weights left out keep their defaults. With rain and clear at 0 only snow can be drawn, and
    // with all three at 0 the result is rain. The last case does not allow changes, so its weights
    // do not matter.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"CanChangeWeather: true, rainProbability: 0, snowProbability: 0, clearWeatherProbability: 0", true, false},
        {"CanChangeWeather: true, rainProbability: 0, clearWeatherProbability: 0", false, true},
        {"CanChangeWeather: true, rainProbability: 0, snowProbability: 0", false, false},
        {"clearWeatherProbability: 0", false, false},
    };
    for (const auto& [fields, rains, snows] : cases) {
        begin(fields);
        EXPECT_EQ(weather().isRaining, rains) << fields;
        EXPECT_EQ(weather().isSnowing, snows) << fields;
    }
}

TEST_F(WeatherTest, ASpellFadesInAndIsClearedByTheNextDecision) {
    begin("CanChangeWeather: true, snowProbability: 0, clearWeatherProbability: 0");
    run(3);
    EXPECT_GT(the<Rain3DFilter>().Fade, 0);
    // The two rain filters come one after the other: at 3 seconds the first is visible while the
    // second is still at 0.
    EXPECT_EQ(the<RainFilter>().Fade, 0);
    run(11);
    EXPECT_FLOAT_EQ(the<RainFilter>().Fade, weather().endRain_RainFXFadeValue);
    EXPECT_FLOAT_EQ(the<AudioSource>().volume, weather().maxRainAudio);

    weather().EnableShakeEffect();
    // The shake is over by now, but the wobble goes on until the weather clears.
    run(1.5F);
    EXPECT_FALSE(the<EarthquakeFilter>().isEnabled());
    EXPECT_TRUE(the<WobbleFilter>().isEnabled());

    run(25);
    EXPECT_FALSE(the<RainFilter>().isEnabled() || the<Rain3DFilter>().isEnabled() || the<WobbleFilter>().isEnabled());
    EXPECT_EQ(the<AudioSource>().volume, 0);
}

TEST_F(WeatherTest, SnowAskedForAgainWhileItFadesOutStays) {
    begin("");
    // T asks for snow and Y ends it. The presses are a few frames apart, so the second T arrives
    // during the fade-out.
    for (const Key key : {Key::T, Key::Y, Key::T}) press(key);
    // Fifteen seconds give a fade-out that was not cancelled time to finish and switch the filters
    // off.
    run(15);
    EXPECT_TRUE(the<Snow3DFilter>().isEnabled() && the<BlizzardFilter>().isEnabled());
    EXPECT_FLOAT_EQ(the<Snow3DFilter>().Intensity, 1);
}

}  // namespace
