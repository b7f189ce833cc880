/*
 * Gives animation code one way to read and write quite different properties, each as a Vec4. A
 * table pairs a property with a kind of holder and the functions that find, read and write it.
 * AnimatedProperty searches the table once for an object and keeps the match, so that get and set
 * go straight to the holder. AnimatedValue reads the matching numbers or colour from data.
 */
#include "engine/anim/Animated.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/layout/Widget.h"

namespace engine {

REGISTER_ENUM(Animated, position, rotation, scale, alpha, color, fill, volume, fieldOfView);

/// One place where a property can be kept.
struct AnimatedProperty::Access {
    // The three functions belong together: `get` and `set` cast the holder to the type that `find`
    // looked for, so they must be given a holder from the same entry.
    Animated property;
    Tracked* (*find)(SceneObject& object);
    Vec4 (*get)(const Tracked& holder);
    void (*set)(Tracked& holder, Vec4 value);
};

namespace {

// The getter and setter are passed for their types alone. The inner lambdas build them anew with
// Get() and Set(), capture nothing and so convert to plain function pointers. A getter or setter
// with a capture could not be built this way and would not compile.
template <class Holder, class Get, class Set>
AnimatedProperty::Access on(Animated property, Get, Set) {
    return {property,
            [](SceneObject& object) -> Tracked* {
                // The scene object is its own holder, so this search succeeds on every object; for
                // other holders a missing component gives null.
                if constexpr (std::is_same_v<Holder, SceneObject>) {
                    return &object;
                } else {
                    return object.get<Holder>().get();
                }
            },
            [](const Tracked& holder) { return Vec4(Get()(static_cast<const Holder&>(holder))); },
            [](Tracked& holder, Vec4 value) { Set()(static_cast<Holder&>(holder), value); }};
}

template <class Holder, auto field>
AnimatedProperty::Access onNumber(Animated property) {
    // A single number travels in x, and the other three parts are ignored when it is set.
    return on<Holder>(
        property, [](const Holder& holder) { return holder.*field; },
        [](Holder& holder, Vec4 value) { holder.*field = value.x; });
}

/// Around zero, so that a slight tilt back does not read as nearly a full turn.
Vec4 signedEuler(const SceneObject& object) {
    // An angle of 350 becomes -10, so an animation from there to 0 turns by 10 degrees and not by
    // 350.
    const Vec3 angles = object.localEuler();
    return {deltaAngle(0, angles.x), deltaAngle(0, angles.y), deltaAngle(0, angles.z), 0};
}

// clang-format off
/// The first that an object has is the one that is animated.
const AnimatedProperty::Access kAccesses[] = {
    on<Widget>(Animated::position, [](auto& it) { return Vec4(it.offset, 0, 0); },
               [](auto& it, Vec4 value) { it.offset = value; }),
    on<SceneObject>(Animated::position, [](auto& it) { return Vec4(it.localPosition(), 0); },
                    [](auto& it, Vec4 value) { it.setLocalPosition(value); }),
    on<SceneObject>(Animated::rotation, [](auto& it) { return signedEuler(it); },
                    [](auto& it, Vec4 value) { it.setLocalEuler(value); }),
    on<Widget>(Animated::scale, [](auto& it) { return Vec4(it.object().localScale(), 0); },
               [](auto& it, Vec4 value) { it.object().setLocalScale({value.x, value.y, 1}); }),
    on<SceneObject>(Animated::scale, [](auto& it) { return Vec4(it.localScale(), 0); },
                    [](auto& it, Vec4 value) { it.setLocalScale(value); }),
    onNumber<CanvasGroup, &CanvasGroup::alpha>(Animated::alpha),
    on<Graphic>(Animated::alpha, [](auto& it) { return it.color.a; }, [](auto& it, Vec4 value) { it.setAlpha(value.x); }),
    on<Graphic>(Animated::color, [](auto& it) { return it.color.rgba(); },
                [](auto& it, Vec4 value) { it.setColor({value.r, value.g, value.b, value.a}); }),
    onNumber<Image, &Image::fillAmount>(Animated::fill),
    onNumber<AudioSource, &AudioSource::volume>(Animated::volume),
    onNumber<Camera, &Camera::fieldOfView>(Animated::fieldOfView),
};
// clang-format on

}  // namespace

void AnimatedValue::read(const Node& node, const ReadContext&) {
    if (node.isScalar()) {
        // Text that does not parse as a number is read as a colour.
        numbers = parseFloat(node.text()) ? Vec4(node.decimal()) : readValue<Color>(node).rgba();
        return;
    }
    const std::vector<Node>& items = node.list();
    if (items.size() < 2 || items.size() > 4) node.fail("expected a number, two to four numbers, or a colour");
    // The last part starts at 1, so a colour of three numbers is opaque: [1, 0, 0] becomes (1, 0,
    // 0, 1). Two numbers, [10, 20], become (10, 20, 0, 1).
    numbers = {0, 0, 0, 1};
    for (int i = 0; i < countOf(items); ++i) numbers[i] = items[i].decimal();
}

AnimatedProperty::AnimatedProperty(SceneObject& object, Animated property) {
    for (const Access& access : kAccesses) {
        // The order of the table decides. Position uses a Widget's offset if the object has one
        // and its local position if not; alpha prefers a CanvasGroup to a Graphic.
        if (access.property != property) continue;
        access_ = &access;
        holder_ = access.find(object);
        // If no entry fits, access_ may still point to the last one tried. What tells whether the
        // property is usable is therefore holder_, which get, set and the bool test rely on.
        if (holder_) return;
    }
}

void AnimatedProperty::check(SceneObject& object, Animated property) {
    if (!AnimatedProperty(object, property)) throw DataError(object.path() + " lacks the property that is animated");
}

Vec4 AnimatedProperty::get() const {
    // With no holder, or once it is gone, reading gives zeros and writing does nothing, so a
    // running animation need not stop first.
    return holder_ ? access_->get(*holder_) : Vec4(0);
}

void AnimatedProperty::set(Vec4 value) const {
    if (holder_) access_->set(*holder_, value);
}

}  // namespace engine
