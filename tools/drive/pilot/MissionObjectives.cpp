// What the test pilot does in a career mission: the throttle, the rings, the landings and the targets.

#include "career/enemies/FighterWeapons.h"
#include "career/flight/AirplaneSpeedHandler.h"
#include "career/hud/HelpControlsHandler.h"
#include "career/mission/GameplayHandler.h"
#include "career/rules/MissionCourse.h"
#include "career/rules/Objective.h"
#include "engine/physics/Casts.h"
#include "engine/ui/controls/Slider.h"
#include "kits/touch/TouchButton.h"
#include "kits/weapons/Damageable.h"
#include "kits/weapons/HomingMissile.h"
#include "kits/weapons/MissileLauncher.h"
#include "tools/drive/pilot/Hands.h"
#include "tools/drive/pilot/Objectives.h"
#include "vehicles/aircraft/AirplaneController.h"

namespace drive {
namespace {

using QX::VYR::AirplaneController;

constexpr int kThrottleFinger = Hands::kOwnFingers - 1;
constexpr int kFireFinger = Hands::kOwnFingers - 2;
constexpr int kTapFrames = 6;
constexpr float kThrottleTolerance = 0.03F;
constexpr float kApproachThrottle = 0.6F;
constexpr float kApproachDistance = 700;
/// Nearer than this and further off the nose than that, an objective lies inside the turn: go away and come back.
constexpr float kTightDistance = 200;
constexpr float kTightDegrees = 70;
constexpr float kGoAroundDistance = 450;
constexpr float kGlideSlope = 0.11F;
constexpr float kGlideLead = 220;
constexpr float kLookAhead = 130;
constexpr float kPullUpSlope = 0.6F;
/// An attack passes this far above its target: the missile does the diving.
constexpr float kAttackHeight = 75;
constexpr float kDodgeDistance = 420;

/// A point some way ahead on the glide path that ends in `zone`.
Vec3 onGlidePath(const SceneObject& zone, Vec3 position) {
    const float before = -zone.toLocal(position).z - kGlideLead;
    return zone.toWorld({0, std::max(before, 0.F) * kGlideSlope, std::min(-before, kGlideLead / 2)});
}

bool isBlockedAhead(Vec3 position, Vec3 heading) {
    const auto hit = castRay(position, heading, kLookAhead, {}, Triggers::Ignore);
    return hit && !hit->collider->hasTag("Runway") && hit->object->root().tag != "Player";
}

/// The level direction across the path of a missile that is about to arrive, on the side that the nose is nearer to.
std::optional<Vec3> wayOutOfDanger(Vec3 heading) {
    if (!FighterWeapons::instance) return std::nullopt;
    const Damageable& hull = *FighterWeapons::instance->hull;
    const Ref<HomingMissile> missile = HomingMissile::threatTo(hull, kDodgeDistance);
    if (!missile) return std::nullopt;
    const Vec3 across = normalized(glm::cross(missile->object().position() - hull.aimPoint(), kUp));
    return glm::dot(across, heading) > 0 ? across : -across;
}

class MissionObjectives : public Objectives {
public:
    bool isOver() const override { return !mission_ || mission_->isOver(); }

    std::optional<Vec3> aim(const AirplaneController& aircraft) override {
        const Vec3 position = aircraft.object().position();
        next_ = MissionCourse::instance ? MissionCourse::instance->next(position) : nullptr;
        if (!next_) return std::nullopt;
        way_ = next_->object().position() - position;
        if (next_->kind == Objective::Kind::Landing) return onGlidePath(next_->object(), position);

        const Vec3 ahead = normalized(projectOnPlane(aircraft.heading(), kUp));
        if (isBlockedAhead(position, aircraft.heading())) return position + ahead + kUp * kPullUpSlope;
        if (const auto way = wayOutOfDanger(ahead)) return position + *way + kUp * kGlideSlope;
        if (mustGoAround(aircraft.heading())) return position + ahead + kUp * kGlideSlope;
        return position + way_ + kUp * (next_->kind == Objective::Kind::Target ? kAttackHeight : 0);
    }

    void operate(Hands& hands, const AirplaneController& /*aircraft*/) override {
        if (!next_) return;
        const float distance = glm::length(way_);
        const bool isLanding = next_->kind == Objective::Kind::Landing && distance < kApproachDistance;
        workThrottle(hands, isLanding || isThrottleHintShown() ? kApproachThrottle : 1);
        workTrigger(hands, FighterWeapons::instance && FighterWeapons::instance->launcher->isLocked());
    }

private:
    static bool isThrottleHintShown() {
        const Ref<HelpControlsHandler> hints = HelpControlsHandler::Instance;
        return hints && hints->helpOrderHelper.front()->isActive();
    }

    bool mustGoAround(Vec3 heading) {
        const float distance = glm::length(way_);
        if (distance < kTightDistance && angleBetween(heading, way_) > kTightDegrees) isGoingAround_ = true;
        if (distance > kGoAroundDistance) isGoingAround_ = false;
        return isGoingAround_;
    }

    /// `wanted` is a part of the slider's travel.
    void workThrottle(Hands& hands, float wanted) const {
        const Slider& slider = *speed_->speedSlider;
        const float gap = wanted - slider.normalizedValue();
        const bool opens = gap > kThrottleTolerance || (wanted == 1 && gap > 0);
        const bool closes = gap < -kThrottleTolerance;
        if (hands.device() == InputDevice::Touch) {
            // In taps, since a finger that came down on something else would never get hold of the slider.
            const bool presses = (opens || closes) && frameNumber() / kTapFrames % 2 == 0;
            hands.touch(kThrottleFinger, presses ? std::optional(pointAlong(slider, wanted)) : std::nullopt);
        } else if (hands.device() == InputDevice::Gamepad) {
            hands.pushAxis(PadAxis::RightTrigger, opens ? 1 : 0);
            hands.pushAxis(PadAxis::LeftTrigger, closes ? 1 : 0);
        } else {
            hands.holdKey(Key::W, opens);
            hands.holdKey(Key::S, closes);
        }
    }

    static Vec2 pointAlong(const Slider& slider, float part) {
        const SceneObject& track = *slider.handle->object().parent();
        const Bounds2& bounds = track.get<Widget>()->bounds();
        // A pixel further, so that the end is surely reached.
        return Vec2(track.toWorld({bounds.centre().x, lerp(bounds.min.y, bounds.max.y, part), 0})) + Vec2(0, 1);
    }

    void workTrigger(Hands& hands, bool fires) const {
        const TouchButton& button = *mission_->fireButton;
        fires = fires && button.interactable;
        if (hands.device() == InputDevice::Touch) {
            hands.touch(kFireFinger, fires ? std::optional(Vec2(button.object().position())) : std::nullopt);
        } else {
            hands.holdKey(hands.device() == InputDevice::Gamepad ? padKey(1, PadButton::X) : Key::Space, fires);
        }
    }

    Ref<GameplayHandler> mission_ = GameplayHandler::Instance;
    Ref<AirplaneSpeedHandler> speed_ = findComponent<AirplaneSpeedHandler>();
    Ref<Objective> next_;
    /// From the aircraft to the next objective.
    Vec3 way_;
    bool isGoingAround_ = false;
};

const ObjectiveSource kMission([]() -> std::unique_ptr<Objectives> {
    return GameplayHandler::Instance ? std::make_unique<MissionObjectives>() : nullptr;
});

}  // namespace
}  // namespace drive
