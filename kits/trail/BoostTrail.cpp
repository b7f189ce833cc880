#include "kits/trail/BoostTrail.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

namespace kits {

REGISTER(BoostTrail) {
    FIELDS(nitroSound);
}

void BoostTrail::onCreate() {
    setEmitting(false);
}

void BoostTrail::onEnable() {
    setEmitting(true);
}

void BoostTrail::onDisable() {
    setEmitting(false);
}

void BoostTrail::setEmitting(bool emitting) {
    for (const auto& trail : object().getAllInChildren<TrailRenderer>(Search::All)) trail->emitting = emitting;
    for (const auto& particles : object().getAllInChildren<ParticleSystem>(Search::All)) {
        // Children are enabled after their parent, so one that is not live yet must start by itself.
        particles->playOnEnable = emitting;
        emitting ? particles->play() : particles->stop();
    }
}

}  // namespace kits
