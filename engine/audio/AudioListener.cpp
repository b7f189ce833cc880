/*
 * Keeps the volume and the pause in a service of the world, and enters each listener in the live
 * list while it is enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/reflect/Register.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER(AudioListener) {}

namespace {

// Apart from the components, so the settings hold even while no listener is enabled.
struct Hearing : Service {
    float volume = 1;
    bool paused = false;
};

}  // namespace

float AudioListener::volume() {
    return service<Hearing>().volume;
}

void AudioListener::setVolume(float volume) {
    service<Hearing>().volume = clamp01(volume);
}

bool AudioListener::isPaused() {
    return service<Hearing>().paused;
}

void AudioListener::setPaused(bool paused) {
    service<Hearing>().paused = paused;
}

void AudioListener::onEnable() {
    LiveList<AudioListener>::enter(*this);
}

void AudioListener::onDisable() {
    LiveList<AudioListener>::leave(*this);
}

}  // namespace engine
