/*
 * Simulates particles lazily: `play`, `pause` and `stop` merely move times about, and `draw` calls
 * `catchUp` to emit whatever fell due since the last drawing. Each particle keeps its birth and
 * starting values, and `poseOf` works out its place from its age, so a system that went undrawn
 * costs nothing meanwhile. Births and emission limits are ages of the system, not game times,
 * which is why holding `age` still freezes everything. Solid looks are gathered into one set of
 * instances, and the others go to the sprite batch one by one.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shapes.h"
#include "engine/render/effects/EffectRules.h"

namespace engine {
namespace {

/// Nearer than this many of its own sizes, a particle dwindles rather than fill the screen.
constexpr float kNearSizes = 1.6F;

/// The solid particles, each about 1 across.
struct ParticleMeshes : Service {
    ParticleMeshes() {
        for (const auto& [a, b, c] : ballFacets(0)) meshes[0].addTriangle(a * 0.55F, b * 0.55F, c * 0.55F, {});
        const Vec3 tip{0, 0, 0.7F};
        const Vec3 base[] = {{0, 0.2F, -0.3F}, {0.35F, -0.1F, -0.4F}, {-0.3F, -0.1F, -0.2F}};
        for (int i = 0; i < 3; ++i) meshes[1].addTriangle(tip, base[(i + 1) % 3], base[i], {});
        meshes[1].addTriangle(base[0], base[1], base[2], {});
        // The two passes mirror x, which reverses the winding, so the flake has a face on either
        // side.
        for (const float x : {-0.5F, 0.5F}) {
            meshes[2].addQuad({-x, -0.3F, 0}, {-x, 0.3F, 0}, {x, 0.3F, 0}, {x, -0.3F, 0}, {});
        }
    }

    // Indexed by `Look`, so the order must match its first three values.
    std::array<Mesh, 3> meshes;
};

SpriteShape spriteOf(ParticleSystem::Look look) {
    using enum ParticleSystem::Look;
    if (look == Disc) return SpriteShape::Disc;
    if (look == Star) return SpriteShape::Star;
    return look == Ring || look == Ripple ? SpriteShape::Ring : SpriteShape::Glow;
}

Vec3 directionInCone(Random& random, float degrees) {
    // Equal steps in z cut equal areas from a sphere, so the directions are spread evenly over the
    // cone. At 180 degrees z runs from 1 to -1.
    const float z = lerp(1, std::cos(glm::radians(degrees)), random.value());
    const float around = random.range(0.F, 2 * kPi);
    // Rounding could bring the root's argument just below zero.
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - z * z, 0.F)), z};
}

}  // namespace

REGISTER_ENUM(ParticleSystem::Look, Puff, Shard, Flake, Glow, Disc, Ring, Star, Streak, Ripple);

REGISTER(ParticleSystem) {
    FIELDS(look, playOnEnable, loop, duration, burst, rate, rateOverDistance, maxParticles, local, spread, radius);
    FIELDS(lifetime, speed, size, gravity, drag, spin, stretch, sizeOverLife, colors, tints, glow);
    METHODS(play, pause, stop, clear);
}

template <class Function>
void ParticleSystem::forFamily(Function function) {
    for (const Ref<ParticleSystem>& system : object().getAllInChildren<ParticleSystem>()) function(*system);
}

void ParticleSystem::onEnable() {
    Drawable::onEnable();
    // Mixing in the handle gives systems that are enabled in the same frame different seeds.
    random_ = Random(static_cast<std::uint64_t>(frameNumber()) * 7919 + handle().index);
    startTime_ = gameTime();
    emitsUntil_ = emittedUntil_ = 0;
    // `start` affects this system alone, whereas `play` would also start those on the children.
    if (playOnEnable) start();
}

void ParticleSystem::onDisable() {
    Drawable::onDisable();
    particles_.clear();
    started_ = paused_ = false;
    burstDue_ = 0;
}

void ParticleSystem::play() {
    forFamily([](ParticleSystem& system) {
        if (system.paused_) {
            // Moves the start by the length of the pause, so that the age goes on where it stood.
            // Started at 8, paused at 10 and resumed at 14, it now counts from 12 and is still 2
            // seconds old.
            system.startTime_ += gameTime() - system.pauseTime_;
            system.paused_ = false;
        } else if (system.isLive()) {
            system.start();
        }
    });
}

void ParticleSystem::start() {
    // A loop that is still emitting carries on, without a second burst. After `stop` the end has
    // been reached, so the loop can start again.
    const bool isAlreadyLooping = loop && started_ && age() < emitsUntil_;
    if (isAlreadyLooping) return;
    started_ = true;
    // Emission counts from here, so the time and the movement before the start yield nothing.
    emittedUntil_ = age();
    emitsUntil_ = loop ? std::numeric_limits<double>::infinity() : age() + duration;
    burstDue_ = burst;
    lastPosition_ = object().position();
}

void ParticleSystem::pause() {
    forFamily([](ParticleSystem& system) {
        if (!system.isPlaying()) return;
        system.paused_ = true;
        system.pauseTime_ = gameTime();
    });
}

void ParticleSystem::stop() {
    // The earlier end wins: stopping a system that has already finished does not prolong it.
    forFamily([](ParticleSystem& system) { system.emitsUntil_ = std::min(system.emitsUntil_, system.age()); });
}

void ParticleSystem::clear() {
    forFamily([](ParticleSystem& system) {
        system.particles_.clear();
        system.burstDue_ = 0;
        // Time that was not yet caught up is given up too, or the next drawing would fill it with
        // particles.
        system.emittedUntil_ = system.age();
    });
}

bool ParticleSystem::isPlaying() const {
    // The last particle may be born just before the end and live for the longest lifetime.
    return started_ && !paused_ && age() < emitsUntil_ + lifetime.y;
}

double ParticleSystem::age() const {
    return (paused_ ? pauseTime_ : gameTime()) - startTime_;
}

void ParticleSystem::catchUp() {
    const double now = age();
    // The burst is dated to the start even if the first drawing comes later, and it precedes the
    // erasing so that particles which have outlived their time by then go at once.
    for (; burstDue_ > 0; --burstDue_) emit(emittedUntil_, object().position());
    std::erase_if(particles_, [now](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    // Holds while paused and when another view draws in the same frame; it also keeps
    // `emitBetween` from dividing by zero.
    if (now <= emittedUntil_) return;
    if (emittedUntil_ < emitsUntil_) emitBetween(emittedUntil_, now);
    emittedUntil_ = now;
    lastPosition_ = object().position();
}

void ParticleSystem::emitBetween(double from, double to) {
    const Vec3 position = object().position();
    // The average over the whole gap: the path since the last drawing is taken as a straight line
    // at an even speed.
    Vec3 velocity = (position - lastPosition_) / static_cast<float>(to - from);
    if (glm::length(velocity) > kJumpSpeed) velocity = {};
    // At 10 metres a second, 2 particles a metre come to 20 a second.
    const float perSecond = rate + rateOverDistance * glm::length(velocity);
    // Whatever came before the longest life is gone already.
    const double first = std::max(from, to - lifetime.y);
    const double last = std::min(to, emitsUntil_);
    if (perSecond <= 0 || last <= first) return;
    // The fraction left over is carried to the next call, which keeps the spacing even. At 10 a
    // second, 0.25 seconds owe 2.5: births fall 0.15 and 0.05 seconds before `last`, and 0.5
    // remains.
    for (owed_ += perSecond * static_cast<float>(last - first); owed_ >= 1; --owed_) {
        const double birth = last - (owed_ - 1) / perSecond;
        // Goes back along the path to where the object was at that birth.
        emit(birth, position - velocity * static_cast<float>(to - birth));
    }
}

void ParticleSystem::emit(double birth, Vec3 position) {
    // When full, new particles are dropped and the old ones stay.
    if (particleCount() >= maxParticles) return;
    const Vec3 offset = random_.insideUnitSphere() * radius;
    const Vec3 velocity = directionInCone(random_, spread) * random_.range(speed.x, speed.y);
    const Quat turn = object().rotation();
    const float scale = object().scale().x;
    // A local particle stays in the object's space, and `poseOf` places it; any other takes on the
    // object's turn and scale now, and is free of its movement from then on.
    particles_.push_back({.origin = local ? offset : position + offset * scale,
                          .velocity = local ? velocity : turn * velocity * scale,
                          .axis = directionInCone(random_, 180),
                          .tint = tints.empty() ? Color{} : tints[random_.range(0, countOf(tints))],
                          .birth = birth,
                          .lifetime = random_.range(lifetime.x, lifetime.y),
                          .size = random_.range(size.x, size.y),
                          .spin = random_.range(-spin, spin)});
}

Instance ParticleSystem::poseOf(const Particle& particle, float seconds) const {
    // The closed form of flight under gravity and drag: a particle needs no stepping.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * seconds)) / drag : seconds;
    // Drag limits both terms. With drag 2, a speed of 10 carries a particle at most 5 metres, and
    // gravity 10 ends in a steady fall of 5 metres a second.
    const float fallen = drag > 0 ? (seconds - coasted) / drag : seconds * seconds / 2;
    const Vec3 place = particle.origin + particle.velocity * coasted;
    const float scale = object().scale().x;
    const float life = seconds / particle.lifetime;
    // The fall is subtracted in world space, so it points down however the object is turned. The
    // random axis also supplies the starting angle, which saves a field.
    return {(local ? object().toWorld(place) : place) - kUp * (gravity * fallen * scale),
            angleAxis(particle.axis.x * 360 + particle.spin * seconds, particle.axis),
            Vec3(particle.size * sizeOverLife.evaluate(life) * scale), colorOf(particle, life)};
}

Color ParticleSystem::colorOf(const Particle& particle, float life) const {
    return colorAlong(colors, life) * particle.tint;
}

void ParticleSystem::draw(DrawList& list) {
    if (!started_) return;
    catchUp();
    solids_.clear();
    for (const Particle& particle : particles_) {
        const auto seconds = static_cast<float>(age() - particle.birth);
        // A particle emitted just now for a past moment may have outlived a short life already,
        // and the erasing came before it.
        if (seconds >= particle.lifetime) continue;
        Instance pose = poseOf(particle, seconds);
        // Also keeps the division below from meeting a size of zero.
        if (pose.scale.x <= 0) continue;
        // A particle of size 1 is gone at 0.64 metres from the viewer and at full size from 2.24
        // metres.
        pose.scale *= clamp01(glm::distance(pose.position, list.view().position) / (pose.scale.x * kNearSizes) - 0.4F);
        // Relies on the solid looks coming first in the enum.
        if (look <= Look::Flake) {
            solids_.push_back(pose);
        } else {
            drawSprite(list, particle, seconds, pose);
        }
    }
    if (solids_.empty()) return;
    const Material material{.glow = glow};
    list.addInstances(service<ParticleMeshes>().meshes[static_cast<int>(look)], solids_, &material);
}

void ParticleSystem::drawSprite(DrawList& list, const Particle& particle, float seconds, const Instance& pose) const {
    const Ink ink{colorOf(particle, seconds / particle.lifetime), glow};
    const float width = pose.scale.x;
    if (look == Look::Streak) {
        // The tail is the particle's own pose `stretch` seconds ago, so it follows a curved
        // flight, and it never reaches back past the birth.
        const Vec3 tail = poseOf(particle, std::max(seconds - stretch, 0.F)).position;
        list.sprites().addStreak(list.view(), tail, pose.position, width, SpriteShape::Disc, ink);
    } else if (look == Look::Ripple) {
        list.sprites().addQuad(pose.position, kRight * (width / 2), kForward * (width / 2), spriteOf(look), ink);
    } else {
        list.sprites().addBillboard(list.view(), pose.position, width, spriteOf(look), ink, particle.spin * seconds);
    }
}

}  // namespace engine
