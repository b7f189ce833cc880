#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
class SceneObject;
struct Collision;

/// A behaviour attached to a scene object. See docs/architecture.md for the order of the calls.
class Component : public Tracked {
public:
    /// Scene data's initial state; code uses `isEnabled` and `setEnabled`.
    bool enabled = true;

    SceneObject& object() const { return *object_; }
    bool isEnabled() const { return enabled; }
    void setEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool isLive() const { return live_; }
    /// Removes this component alone, at the end of the frame.
    void destroyComponent();

    /// Runs `routine` at once, up to its first wait. It ends when the object is deactivated or the component goes;
    /// on an inactive object it does not start.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutines();

    /// Delayed calls count game seconds, and go on while the object is inactive. `method` is listed in METHODS.
    void callAfter(float delay, std::string_view method);
    void callAfter(float delay, std::function<void()> function);
    void callRepeating(float delay, float interval, std::string_view method);
    /// Cancels the delayed calls of that method, or all of them.
    void cancelCalls(std::string_view method = {});
    bool isCallPending(std::string_view method) const;

    /// Called once the fields of everything loaded with it are set, active or not. Throws `DataError` for wrong data.
    virtual void checkData() const {}

    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

protected:
    /// Once, when its object is first active in the hierarchy, enabled or not.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before its first update.
    virtual void onFirstRun() {}
    /// Left alone, each of these three takes the component off that list: an override never calls its base here.
    virtual void onPhysicsStep();
    virtual void onUpdate();
    virtual void onLateUpdate();
    virtual void onDisable() {}
    /// Only for a component that was created.
    virtual void onDestroy() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    bool created_ = false;
    bool live_ = false;
    bool hasRun_ = false;
    unsigned char unusedUpdates_ = 0;
};

}  // namespace engine
