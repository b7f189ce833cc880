#pragma once

#include "engine/math/Math.h"
#include "engine/reflect/ValueType.h"

namespace engine {

/// What data can animate on an object. Poses are local, and a rectangle's position is its anchored one.
enum class Animated { position, rotation, scale, alpha, color, fill, volume, fieldOfView };

/// A value of any of them: one number, two or three numbers, or a colour.
struct AnimatedValue {
    Vec4 numbers{0};

    void read(const Node& node, const ReadContext& context);
};

/// One property of one object, with the component that holds it looked up once.
class AnimatedProperty {
public:
    AnimatedProperty() = default;
    AnimatedProperty(SceneObject& object, Animated property);

    /// Throws `DataError` when nothing on `object` has that property.
    static void check(SceneObject& object, Animated property);
    /// False once the object is gone.
    explicit operator bool() const { return static_cast<bool>(holder_); }
    Vec4 get() const;
    void set(Vec4 value) const;

    struct Access;

private:
    const Access* access_ = nullptr;
    Ref<Tracked> holder_;
};

}  // namespace engine
