/*
 * Moves playback round a ring of sources: startNextSource advances the index and starts the new
 * source silent, then crossFade raises it while lowering the one before.
 */
#include "core/audio/CrossFader.h"

#include "engine/audio/AudioSource.h"

namespace QX::Generics {

REGISTER(CrossFader) {
    FIELDS(ListAudioSource, listAnimationCurves);
}

// With a single source, the rising and the falling one would be the same.
void CrossFader::checkData() const {
    if (ListAudioSource.size() < 2 || listAnimationCurves.empty()) {
        throw DataError("a cross-fade needs two sources and a curve");
    }
}

Ref<AudioSource> CrossFader::currentSource() const {
    return entryOrNone(ListAudioSource, currentAudioSource);
}

// From kNone the index goes to 0, then with two sources to 1 and back to 0.
void CrossFader::startNextSource(Asset<AudioClip> clip, const std::vector<Asset<AudioClip>>& fallbacks,
                                 float position) {
    currentAudioSource = wrapIndex(currentAudioSource + 1, countOf(ListAudioSource));
    if (!clip && hasIndex(fallbacks, currentAudioSource)) clip = fallbacks[currentAudioSource];

    AudioSource& source = *currentSource();
    source.object().setActive(true);
    source.stop();
    // Silent before play, so nothing is heard until the fade raises it.
    source.volume = 0;
    source.clip = std::move(clip);
    if (position != kFromTheStart) source.setTime(position);
    source.play();
}

Routine CrossFader::crossFade(float speed, int curve) {
    // Held across frames, so the list of curves must not be resized during a fade.
    const Curve& volumeAt = listAnimationCurves.at(curve);
    const Ref<AudioSource> rising = currentSource();
    const Ref<AudioSource> falling = ListAudioSource[wrapIndex(currentAudioSource - 1, countOf(ListAudioSource))];
    b_IsFading = true;
    for (float t = 0; t < 1;) {
        // Speed is the inverse of the duration: 0.5 takes two seconds.
        t = moveTowards(t, 1, deltaTime() * speed);
        rising->volume = volumeAt.evaluate(t);
        // One that had not finished fading in must not leap up.
        falling->volume = std::min(falling->volume, volumeAt.evaluate(1 - t));
        co_await nextFrame();
    }
    // In a ring of two, a newer cross-fade may have made this source current again.
    if (falling != currentSource()) falling->object().setActive(false);
    b_IsFading = false;
}

Routine CrossFader::fadeOut(float speed, int curve) {
    const Ref<AudioSource> source = currentSource();
    if (!source) co_return;
    b_IsFading = true;
    // Starts at the present volume, so at speed 1 a source at 0.4 is silent after 0.4 seconds.
    for (float level = source->volume; level > 0;) {
        level = moveTowards(level, 0, deltaTime() * speed);
        source->volume = listAnimationCurves.at(curve).evaluate(level);
        co_await nextFrame();
    }
    source->object().setActive(false);
    b_IsFading = false;
}

}  // namespace QX::Generics
