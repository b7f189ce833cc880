/*
 * Declares the weather component whose draws, events and effects work as a chain: a draw raises an
 * event, the scene's wiring calls effects, and the effects set the flags that the next draw
 * checks. Each filter has a block of four fields, namely the filter, its transition time and its
 * off and on values, which a private Fader gathers for the shared fade code.
 */
#pragma once

#include "core/Game.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace kits {
class BlizzardFilter;
class ColorFilter;
class EarthquakeFilter;
class Rain3DFilter;
class RainFilter;
class Snow3DFilter;
class WobbleFilter;
}  // namespace kits

/// A mission's weather: it draws rain, snow or a clear sky at a fixed rhythm, and fades their filters and sound.
/// It also shakes the picture, and holds the filter for the night.
class CameraEffectHandler : public Component {
public:
    static inline Ref<CameraEffectHandler> Instance;

    /// Weights, not parts of 1.
    float rainProbability = 0.1F;
    float snowProbability = 0.1F;
    // Adds room for a draw that brings nothing. At 0, a draw always ends in rain or snow.
    float clearWeatherProbability = 0.1F;
    // Also the shortest length of a spell that the timer begins, unless something else ends it.
    float ChanegWeatherAfterSeconds = 30;
    // Holds back only the timed changes; events raised by other means still work.
    bool CanChangeWeather = false;
    // Follows the RainFX effect alone, not the 3D rain.
    bool isRaining = false;
    // Follows the blizzard effect alone, not the 3D snow.
    bool isSnowing = false;
    /// Scene data wires these to the effects below.
    SceneEvent<> EnableRain, DisableRain, EnableSnow, DisableSnow;

    Ref<RainFilter> cameraFilterPack_Rain_RainFX;
    float transition_Rain_RainFX_Time = 10;
    float startRain_RainFXFadeValue = 0;
    float endRain_RainFXFadeValue = 1;

    Ref<Rain3DFilter> cameraFilterPack_Atmosphere_Rain_Pro_3D;
    float transition_Atmosphere_Rain_Pro_3D_Time = 10;
    float start_Atmosphere_Rain_Pro_3D_FadeValue = 0;
    float end_Atmosphere_Rain_Pro_3D_FadeValue = 1;

    Ref<Snow3DFilter> cameraFilterPack_3D_Snow;
    float transition_3D_Snow_Time = 10;
    float start_3D_Snow_IntensityValue = 0;
    float end_3D_Snow_IntensityValue = 1;

    Ref<BlizzardFilter> cameraFilterPack_Blizzard;
    float transition_Blizzard_Time = 10;
    float start_Blizzard_FadeValue = 0;
    float end_3D_Blizzard_FadeValue = 1;

    Ref<EarthquakeFilter> cameraFilterPack_FX_EarthQuake;
    Ref<WobbleFilter> cameraFilterPack_FX_Drunk;
    Ref<ColorFilter> cameraFilterPack_Color_BrightContrastSaturation;

    // One source for both weathers, so starting one sound replaces the other.
    Ref<AudioSource> audioSource;
    Asset<AudioClip> rainAudio;
    Asset<AudioClip> snowAudio;
    float maxRainAudio = 0.3F;
    float maxSnowAudio = 0.3F;

    void UpdateWeatherEffect();
    void EnableRainAfterDelay(float delay);
    // Gives the delayed call of EnableRainAfterDelay a method to name.
    void RainEnabled() { EnableRain.raise(); }

    void EnableRain_RainFXEffect();
    void DisableRain_RainFXEffect();
    void EnableRain_Atmosphere_Rain_Pro_3D();
    void DisableRain_Atmosphere_Rain_Pro_3D();
    void Enable_3D_SnowEffect();
    void Disable_3D_Snow_Effect();
    void Enable_Blizzard_Effect();
    void Disable_Blizzard_Effect();
    void DisableCameraFilterPack_Rain_RainFXScript();
    void DisableCameraFilterPack_Atmosphere_Rain_Pro_3DScript();
    void DisableCameraFilterPack_3D_SnowScript();
    void DisableCameraFilterPack_BlizzardScript();

    void EnableShakeEffect();
    void DisableShakeEffect();
    void EnableFX_Drunk2Effect();
    void DisableFX_DrunkEffect();
    void EnableDisableCameraFilterPack_Color_BrightContrastSaturation(bool status);

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onUpdate() override;

private:
    /// One filter, its value and that value's way there and back.
    struct Fader {
        // Both references point into the filter itself, so a fade can go on after the Fader is
        // gone, but not after the filter is.
        Component& filter;
        float& value;
        float off;
        float on;
        float seconds;
        // Does not own its text, so it needs a string literal or something that lives as long.
        std::string_view switchOff;
    };

    Fader drops() const;
    Fader rain() const;
    Fader snow() const;
    Fader blizzard() const;
    void fadeIn(const Fader& fader, float delay = 0);
    void fadeOut(const Fader& fader);
    void fadeSoundIn(const Asset<AudioClip>& clip, float volume, float seconds) const;
};
