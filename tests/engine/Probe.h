/*
 * Provides a component that records the engine's calls to it, and a test base that finds such
 * components by path. Tests read the order of calls across all probes with takeDiary(), or act in
 * the middle of a call through a hook. The fields cover many kinds of data, so that loading,
 * references and events can be tested on them.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "tests/support/WorldTest.h"

/// Writes every call that it gets into the world's diary, as "name.call", and then runs that call's hook.
class Probe : public Component {
public:
    enum class Mood { Calm, Wild };
    struct Row {
        int amount = 0;
        Ref<SceneObject> target;
    };

    float speed = 1;
    Mood mood = Mood::Calm;
    Color tint;
    Curve curve;
    Ref<Probe> other;
    std::vector<Ref<SceneObject>> targets;
    std::vector<Row> rows;
    Asset<Template> shot;
    SceneEvent<> fired;
    SceneEvent<float> changed;
    // Keyed by the words passed to note(), such as "late" for onLateUpdate. The entry is written
    // before the hook runs.
    std::map<std::string, std::function<void()>> hooks;

    /// The entries since the last call that contain `text`, separated by spaces.
    static std::string takeDiary(std::string_view text = {});

    void Ping() { note("Ping"); }
    // Unlike Ping, this and Aim leave no entry; their effect shows in the fields.
    void SetSpeed(float value) { speed = value; }
    // Replaces the whole list, so one target is left.
    void Aim(Ref<SceneObject> target) { targets = {target}; }

    void checkData() const override;
    void onTriggerEnter(Collider&) override { note("triggerEnter"); }
    void onTriggerExit(Collider&) override { note("triggerExit"); }
    void onCollisionEnter(const Collision&) override { note("collisionEnter"); }

protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstRun() override { note("firstRun"); }
    void onPhysicsStep() override { note("step"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const std::string& call);
};

class ProbeTest : public WorldTest {
protected:
    static Probe& probe(const std::string& path) { return *at(path).get<Probe>(); }
};
