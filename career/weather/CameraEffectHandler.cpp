/*
 * Runs the weather as a loop of timed draws that raise scene events, which in turn call the effect
 * methods here. Each effect describes its filter as a Fader, and fadeIn and fadeOut do the work:
 * switch the filter on, move one value, and switch it off by a delayed call when the fade is over.
 * The effects also keep isRaining and isSnowing, which the next draw and the shake read. Rain and
 * snow share one audio source for their sound.
 */
#include "career/weather/CameraEffectHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "kits/filters/PictureFilters.h"
#include "kits/filters/WeatherFilters.h"
#include "kits/tweens/Tweens.h"

REGISTER(CameraEffectHandler) {
    FIELDS(rainProbability, snowProbability, clearWeatherProbability, ChanegWeatherAfterSeconds, CanChangeWeather,
           EnableRain, DisableRain, EnableSnow, DisableSnow);
    FIELDS(cameraFilterPack_Rain_RainFX, transition_Rain_RainFX_Time, startRain_RainFXFadeValue,
           endRain_RainFXFadeValue);
    FIELDS(cameraFilterPack_Atmosphere_Rain_Pro_3D, transition_Atmosphere_Rain_Pro_3D_Time,
           start_Atmosphere_Rain_Pro_3D_FadeValue, end_Atmosphere_Rain_Pro_3D_FadeValue);
    FIELDS(cameraFilterPack_3D_Snow, transition_3D_Snow_Time, start_3D_Snow_IntensityValue, end_3D_Snow_IntensityValue);
    FIELDS(cameraFilterPack_Blizzard, transition_Blizzard_Time, start_Blizzard_FadeValue, end_3D_Blizzard_FadeValue);
    FIELDS(cameraFilterPack_FX_EarthQuake, cameraFilterPack_FX_Drunk, cameraFilterPack_Color_BrightContrastSaturation,
           audioSource, rainAudio, snowAudio, maxRainAudio, maxSnowAudio);
    // Delayed and repeated calls name their method as text, so renaming one of the methods
    // registered here means changing its string too.
    METHODS(UpdateWeatherEffect, EnableRainAfterDelay, RainEnabled);
    METHODS(EnableRain_RainFXEffect, DisableRain_RainFXEffect, EnableRain_Atmosphere_Rain_Pro_3D,
            DisableRain_Atmosphere_Rain_Pro_3D, Enable_3D_SnowEffect, Disable_3D_Snow_Effect, Enable_Blizzard_Effect,
            Disable_Blizzard_Effect);
    METHODS(DisableCameraFilterPack_Rain_RainFXScript, DisableCameraFilterPack_Atmosphere_Rain_Pro_3DScript,
            DisableCameraFilterPack_3D_SnowScript, DisableCameraFilterPack_BlizzardScript);
    METHODS(EnableShakeEffect, DisableShakeEffect, EnableFX_Drunk2Effect, DisableFX_DrunkEffect,
            EnableDisableCameraFilterPack_Color_BrightContrastSaturation);
}

namespace {

constexpr float kShakeSeconds = 1;
constexpr float kWobbleSeconds = 2;
/// What settles on the lens comes this part of its transition later than what falls around it.
constexpr float kLensLag = 1.F / 3;

}  // namespace

// The handler created last takes over Instance.
void CameraEffectHandler::onCreate() {
    Instance = this;
}

// The first draw comes without delay, and the interval is read just this once.
void CameraEffectHandler::onFirstRun() {
    callRepeating(0, ChanegWeatherAfterSeconds, "UpdateWeatherEffect");
}

// The keys raise the same events as the timed draw but do not look at CanChangeWeather. If both
// keys of a pair go down in one frame, the one that starts the weather wins.
void CameraEffectHandler::onUpdate() {
    if (input().wentDown(Key::E)) {
        EnableRain.raise();
    } else if (input().wentDown(Key::Q)) {
        DisableRain.raise();
    }
    if (input().wentDown(Key::T)) {
        EnableSnow.raise();
    } else if (input().wentDown(Key::Y)) {
        DisableSnow.raise();
    }
}

// Ends a spell on one tick and draws again on the next, so wet weather is followed by at least one
// dry interval. With 30 seconds, rain that starts at 0 is told to stop at 30, and the next draw is
// at 60.
void CameraEffectHandler::UpdateWeatherEffect() {
    if (!CanChangeWeather) return;
    if (isRaining || isSnowing) {
        // Both events are raised whichever flag is set, so the handlers must cope with weather
        // that is not there.
        DisableRain.raise();
        return DisableSnow.raise();
    }
    // The draw falls on a line made of the three weights laid end to end. With 0.1 each it runs to
    // 0.3: 0.05 brings rain, 0.15 snow, and 0.25 raises nothing and leaves the sky clear.
    const float drawn = rng().range(0.F, rainProbability + snowProbability + clearWeatherProbability);
    if (drawn <= rainProbability) return EnableRain.raise();
    if (drawn <= rainProbability + snowProbability) EnableSnow.raise();
}

void CameraEffectHandler::EnableRainAfterDelay(float delay) {
    callAfter(delay, "RainEnabled");
}

// Reads the fields anew for each fade, so changed times and values count from the next one. The
// filter must be assigned, as it is dereferenced here.
CameraEffectHandler::Fader CameraEffectHandler::drops() const {
    RainFilter& filter = *cameraFilterPack_Rain_RainFX;
    return {filter,
            filter.Fade,
            startRain_RainFXFadeValue,
            endRain_RainFXFadeValue,
            transition_Rain_RainFX_Time,
            "DisableCameraFilterPack_Rain_RainFXScript"};
}

CameraEffectHandler::Fader CameraEffectHandler::rain() const {
    Rain3DFilter& filter = *cameraFilterPack_Atmosphere_Rain_Pro_3D;
    return {filter,
            filter.Fade,
            start_Atmosphere_Rain_Pro_3D_FadeValue,
            end_Atmosphere_Rain_Pro_3D_FadeValue,
            transition_Atmosphere_Rain_Pro_3D_Time,
            "DisableCameraFilterPack_Atmosphere_Rain_Pro_3DScript"};
}

CameraEffectHandler::Fader CameraEffectHandler::snow() const {
    Snow3DFilter& filter = *cameraFilterPack_3D_Snow;
    return {filter,
            filter.Intensity,
            start_3D_Snow_IntensityValue,
            end_3D_Snow_IntensityValue,
            transition_3D_Snow_Time,
            "DisableCameraFilterPack_3D_SnowScript"};
}

CameraEffectHandler::Fader CameraEffectHandler::blizzard() const {
    BlizzardFilter& filter = *cameraFilterPack_Blizzard;
    return {filter,
            filter.Fade,
            start_Blizzard_FadeValue,
            end_3D_Blizzard_FadeValue,
            transition_Blizzard_Time,
            "DisableCameraFilterPack_BlizzardScript"};
}

// The filter goes on before the delay has passed, showing whatever its value is at that time. The
// value then moves towards fader.on.
void CameraEffectHandler::fadeIn(const Fader& fader, float delay) {
    // A spell that is still fading out would switch the new one off.
    cancelCalls(fader.switchOff);
    fader.filter.setEnabled(true);
    tweenValue(fader.filter, fader.value, fader.on, fader.seconds, {.delay = delay});
}

// The switch-off waits as long as the fade takes, since disabling the filter at once would cut the
// picture short. fadeIn cancels that call by the same name.
void CameraEffectHandler::fadeOut(const Fader& fader) {
    tweenValue(fader.filter, fader.value, fader.off, fader.seconds);
    callAfter(fader.seconds, fader.switchOff);
}

// Without a clip the source is left alone, including anything it is still playing.
void CameraEffectHandler::fadeSoundIn(const Asset<AudioClip>& clip, float volume, float seconds) const {
    if (!clip) return;
    audioSource->playClip(clip);
    tweenVolume(audioSource, volume, seconds);
}

// Of the two rain effects, this one carries the sound and the flag. The scene must wire it to
// EnableRain, or the timer would not know that it rains.
void CameraEffectHandler::EnableRain_RainFXEffect() {
    fadeSoundIn(rainAudio, maxRainAudio, transition_Rain_RainFX_Time);
    isRaining = true;
    // With a transition of 10 seconds the drops on the lens wait about 3.3 seconds, while the
    // falling rain starts without delay.
    fadeIn(drops(), transition_Rain_RainFX_Time * kLensLag);
}

void CameraEffectHandler::DisableRain_RainFXEffect() {
    tweenVolume(audioSource, 0, transition_Rain_RainFX_Time);
    isRaining = false;
    fadeOut(drops());
}

void CameraEffectHandler::EnableRain_Atmosphere_Rain_Pro_3D() {
    fadeIn(rain());
}

void CameraEffectHandler::DisableRain_Atmosphere_Rain_Pro_3D() {
    fadeOut(rain());
}

// Snow splits its duties: this effect brings the sound, and the blizzard effect sets isSnowing. A
// full snowfall needs both.
void CameraEffectHandler::Enable_3D_SnowEffect() {
    fadeSoundIn(snowAudio, maxSnowAudio, transition_3D_Snow_Time);
    fadeIn(snow());
}

void CameraEffectHandler::Disable_3D_Snow_Effect() {
    tweenVolume(audioSource, 0, transition_3D_Snow_Time);
    fadeOut(snow());
}

// Sets the flag that lets the next tick end the snow.
void CameraEffectHandler::Enable_Blizzard_Effect() {
    isSnowing = true;
    fadeIn(blizzard(), transition_Blizzard_Time * kLensLag);
}

void CameraEffectHandler::Disable_Blizzard_Effect() {
    isSnowing = false;
    fadeOut(blizzard());
}

void CameraEffectHandler::DisableCameraFilterPack_Rain_RainFXScript() {
    cameraFilterPack_Rain_RainFX->setEnabled(false);
}

void CameraEffectHandler::DisableCameraFilterPack_Atmosphere_Rain_Pro_3DScript() {
    cameraFilterPack_Atmosphere_Rain_Pro_3D->setEnabled(false);
}

void CameraEffectHandler::DisableCameraFilterPack_3D_SnowScript() {
    cameraFilterPack_3D_Snow->setEnabled(false);
}

void CameraEffectHandler::DisableCameraFilterPack_BlizzardScript() {
    cameraFilterPack_Blizzard->setEnabled(false);
}

// In rain or snow the wobble joins in and outlasts the shake, two seconds against one.
void CameraEffectHandler::EnableShakeEffect() {
    cameraFilterPack_FX_EarthQuake->setEnabled(true);
    if (isRaining || isSnowing) EnableFX_Drunk2Effect();
    callAfter(kShakeSeconds, "DisableShakeEffect");
}

void CameraEffectHandler::DisableShakeEffect() {
    cameraFilterPack_FX_EarthQuake->setEnabled(false);
}

void CameraEffectHandler::EnableFX_Drunk2Effect() {
    cameraFilterPack_FX_Drunk->setEnabled(true);
    callAfter(kWobbleSeconds, "DisableFX_DrunkEffect");
}

void CameraEffectHandler::DisableFX_DrunkEffect() {
    cameraFilterPack_FX_Drunk->setEnabled(false);
}

// Independent of the weather: no flag is read or changed.
void CameraEffectHandler::EnableDisableCameraFilterPack_Color_BrightContrastSaturation(bool status) {
    cameraFilterPack_Color_BrightContrastSaturation->setEnabled(status);
}
