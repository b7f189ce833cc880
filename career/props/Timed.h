#pragma once

#include "core/Game.h"

namespace kits {
class TweenAnimation;
}

/// Switches its object off a while after each time it is switched on.
class DisableAfter : public Component {
public:
    float disableDelay = 2;

    void DisableGameObject() { object().setActive(false); }

private:
    void onEnable() override;
};

/// Destroys its object a while after it is switched on.
class DestroyAfter : public Component {
public:
    float delay = 2;

private:
    void onEnable() override { object().destroyAfter(delay); }
};

/// Switches objects on one after another, and then destroys its own.
class EnableComponentsInOrder : public Component {
public:
    float delayValue = 0.02F;  // real seconds
    std::vector<Ref<SceneObject>> componentsToEnableWithDelay;

private:
    void onFirstRun() override { startRoutine(enableInOrder()); }
    Routine enableInOrder();
};

/// Plays the motions "1" and "2" of the animation beside it by turns.
class RotateDelay : public Component {
public:
    float RepeatAfterSeconds = 8;

    void OnOpening() { playAndQueue("1", "OnClosing"); }
    void OnClosing() { playAndQueue("2", "OnOpening"); }
    void checkData() const override;

private:
    void onEnable() override;
    void playAndQueue(const std::string& id, std::string_view next);

    Ref<TweenAnimation> doAnim;
};
