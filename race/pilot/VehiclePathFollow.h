#pragma once

#include "race/path/Path.h"
#include "vehicles/base/VehicleComponent.h"

namespace QX::Generics {

class TriggerAltPath;
class TriggerPathOverride;

/// Keeps a vehicle's own copy of the track, how far along it the vehicle has come, and a target a little ahead of that.
class VehiclePathFollow : public VehicleComponent {
public:
    /// For `CheckAltPath`, in place of a section's index.
    static constexpr int kLetPilotChoose = -1;
    static constexpr int kMainLoop = -2;

    /// Empty in a scene without a track.
    Ref<Path> Track;
    bool pathExist = false;
    /// The point that a detour splices into the loop.
    Ref<SceneObject> objColliderForcedFollowTHePath;

    Asset<Template> TargetPart1Prefab;
    /// Its first child is the computer pilot's aim point.
    Ref<SceneObject> target;
    Ref<SceneObject> refPathTarget;
    /// Markers at 4 and at 1.5 times the look-ahead.
    Ref<SceneObject> targetNextPointTurnCheckPos;
    Ref<SceneObject> targetPart4;
    /// Pivots turned to the aim point, in pitch alone and in yaw alone.
    Ref<SceneObject> objLookAtTargetX;
    Ref<SceneObject> objLookAtTargetY;

    float progressDistance = 0;
    int lapCounter = 0;
    float lapProgression = 0;
    /// The look-ahead, in metres.
    float nextPointDistance = 1.45F;

    /// To the right of the path and above it: the default, the one in use and the one wanted.
    Vec2 offsetAIPos;
    Vec2 currentOffsetAIPos;
    Vec2 currentTargetOffsetAIPos;
    float reachOffsetTargetSpeed = 8;
    Vec3 refOverridePositionToPath;

    bool b_IsForcedTargetEnabled = false;
    int currentAltPath = 0;
    float distPPath = 0;
    bool b_MoveAvailable = true;

    bool bInitVehiclePathFollow();
    void NewOffsetTarget(Vec2 newOffset, bool b_DefaultOffset);
    /// Splices a detour to `newTarget` in after the checkpoint that lies at `objInsertAfter`.
    void ForcedFollowSpecificTarget(Ref<SceneObject> newTarget, Ref<SceneObject> objInsertAfter);
    void ForcedFollowThePath();
    void VehicleExplosion() { ForcedFollowThePath(); }
    /// Acts on the branch trigger on `other`.
    void CheckAltPath(SceneObject& other, int whichAltPath);

    void onTriggerEnter(Collider& other) override;

private:
    void onFirstRun() override;
    void onUpdate() override;
    void copyTrack();
    void createTarget();

    void follow();
    void placeAhead(SceneObject& marker, float lookAheads) const;
    void advanceProgress();
    void keepNearLapCounter();
    void aimPivots() const;

    void meetAsPilot(SceneObject& trigger);
    void meetAsPlayer(SceneObject& trigger);
    void overrideAimPoint(const TriggerPathOverride& trigger) const;
    /// 0 for the main loop, otherwise the section's index plus one.
    int drawRoute(const TriggerAltPath& fork) const;
    void takeSection(const AltPath& section);
    void resumeOn(Checkpoints loop, int checkpoint);

    Ref<SceneObject> lastTriggerPathOverride;
    Ref<SceneObject> lastTriggerLookATAPowerUp;
    Ref<SceneObject> lastTriggerUpdatePath;
};

}  // namespace QX::Generics
