#pragma once

#include "core/Game.h"

/// Tells scene data when the player's aircraft enters or leaves the trigger on its object, until the mission is over.
class FinishPointHandler : public Component {
public:
    /// Looks for the tag "Player" on the root of what enters, rather than on the collider's own object.
    bool isMatchRoot = true;
    SceneEvent<> OnTriggerEnterEvent;
    SceneEvent<> OnTriggerExitEvent;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    bool counts(const Collider& other) const;
};
