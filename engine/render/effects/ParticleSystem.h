#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Emits particles along its object's +z. Whether it plays follows the game clock, but the particles themselves are
/// made and moved only when drawn. A range is [least, most], or one number.
class ParticleSystem : public Drawable {
public:
    /// The first three are solid, lit and tumbling; the rest are blended sprites. A `Ripple` lies flat.
    enum class Look { Puff, Shard, Flake, Glow, Disc, Ring, Star, Streak, Ripple };

    Look look = Look::Puff;
    bool playOnEnable = true;
    bool loop = true;
    /// Seconds that one which does not loop goes on emitting.
    float duration = 0;
    /// Particles at the start, each second, and each metre that the object moves.
    int burst = 0;
    float rate = 0;
    float rateOverDistance = 0;
    int maxParticles = 200;

    /// Whether particles move with the object, rather than staying behind in the world.
    bool local = false;
    /// Degrees away from +z that a particle may head: 180 is every way.
    float spread = 180;
    float radius = 0;
    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{1};
    /// Metres a second squared, downwards; negative rises.
    float gravity = 0;
    /// The rate, each second, at which a particle loses its speed.
    float drag = 0;
    /// Degrees a second, at most.
    float spin = 0;
    /// Seconds of its own motion that a `Streak` is long.
    float stretch = 0.05F;

    Curve sizeOverLife = Curve::constant(1);
    /// The colours that a particle passes through, evenly spaced over its life.
    std::vector<Color> colors;
    /// Each particle is also tinted by one of these.
    std::vector<Color> tints;
    /// 0..1: a solid particle shines by itself, a sprite adds light rather than covering.
    float glow = 0;

    /// These four reach the systems on the object's children too. `play` resumes when paused, and else starts anew.
    void play();
    void pause();
    /// Ends the emission; the particles live out their lives.
    void stop();
    void clear();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void draw(DrawList& list) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Vec3 axis;
        Color tint;
        double birth;
        float lifetime;
        float size;
        float spin;
    };

    template <class Function>
    void forFamily(Function function);
    void start();
    double age() const;
    void catchUp();
    void emitBetween(double from, double to);
    void emit(double birth, Vec3 position);
    Instance poseOf(const Particle& particle, float seconds) const;
    Color colorOf(const Particle& particle, float life) const;
    void drawSprite(DrawList& list, const Particle& particle, float seconds, const Instance& pose) const;

    std::vector<Particle> particles_;
    std::vector<Instance> solids_;
    Random random_;
    bool started_ = false;
    bool paused_ = false;
    /// Game times.
    double startTime_ = 0;
    double pauseTime_ = 0;
    /// Ages of the system.
    double emitsUntil_ = 0;
    double emittedUntil_ = 0;
    int burstDue_ = 0;
    float owed_ = 0;
    Vec3 lastPosition_;
};

}  // namespace engine
