/*
 * Builds small scenes from YAML around one prop at a time, lets time pass or drags a finger over
 * the screen, and compares positions and angles with what speed and time predict. The samples are
 * taken well away from the moments of change, so that a frame more or less does not matter.
 */
#include "engine/render/models/ModelRenderer.h"
#include "engine/scene/Scenes.h"
#include "tests/support/InterfaceTest.h"

class PropsTest : public InterfaceTest {
protected:
    static void drag(Vec2 from, Vec2 to) {
        touch(0, TouchPhase::Began, from);
        touch(0, TouchPhase::Moved, to);
        touch(0, TouchPhase::Ended, to);
    }

    // deltaAngle gives a signed angle, so a turn to the left reads as -40 and not as 320.
    static float heading(const std::string& path) { return deltaAngle(0, at(path).euler().y); }
};

TEST_F(PropsTest, APlatformShuttlesRestsAndCarriesThePlayer) {
    const SceneObject& platform = build(R"(
- name: Platform
  MovingPlatform: {speed: 10, startPoint: /A, endPoint: /B, changeDirectionDelay: 1}
  RigidBody: {isKinematic: true}
  BoxCollider: {size: 4, isTrigger: true}
- {name: A}
- {name: B, position: [10, 0, 0]}
- {name: Rider, tag: Player, RigidBody: {isKinematic: true}, SphereCollider: {radius: 1}})");
    run(0.5F);
    // Ten metres at speed 10 take a second, and each rest takes another. Samples about a second
    // apart, from 0.5 on, therefore fall midway, at rest on B, midway back, at rest on A and
    // midway again.
    for (const float x : {5.F, 10.F, 5.F, 0.F, 5.F}) {
        EXPECT_NEAR(platform.position().x, x, 1.5F);
        run(1.02F);
    }
    // A carried player becomes a child of the platform, which is why find() shows whether it is
    // aboard. Lifted 50 up, it leaves the trigger and must be let go.
    ASSERT_TRUE(platform.find("Rider"));
    platform.find("Rider")->translate({0, 50, 0});
    run(0.1F);
    EXPECT_FALSE(platform.find("Rider"));
}

TEST_F(PropsTest, ATurntableFollowsADragOnItAndThenTurnsThatWay) {
    build(R"(
- {name: Camera, position: [0, 0, -20], Camera: {}}
- {name: Table, SphereCollider: {radius: 3}, CameraRotation: {target: ., rotateSpeed: 10}})");
    frames(2);
    // This drag begins beside the table and must not turn it. The next one begins on it.
    drag({900, 360}, {940, 360});
    EXPECT_NEAR(heading("Table"), 0, 2);
    drag({680, 360}, {720, 360});
    // Forty pixels to the right turn it by -40 degrees. It then goes on the same way at 10 degrees
    // a second, to -50.
    EXPECT_NEAR(heading("Table"), -40, 2);
    run(1);
    EXPECT_NEAR(heading("Table"), -50, 2);
}

TEST_F(PropsTest, AnOrbiterGoesTwiceAsFastOnceDragged) {
    const SceneObject& moon = build(R"(
- {name: Moon, position: [0, 0, -10], SphereCollider: {radius: 2}, RotateAround: {target: /Planet, speedMod: 0.5}}
- {name: Planet}
- {name: Camera, position: [0, 0, -30], Camera: {fieldOfView: 90}})");
    frames(2);
    drag({640, 360}, {640, 450});
    // The moon circles at a distance of 10, so a height of 5 means the drag raised it by 30
    // degrees: 10 * sin 30 = 5.
    EXPECT_NEAR(moon.position().y, 5, 0.1F);
    run(1);
    EXPECT_NEAR(heading("Moon"), 21, 1.5F);
}

TEST_F(PropsTest, SpinnersStartOutOfStepAndOnlyActiveMarksFollow) {
    build(R"(
- {name: Left, Rotateobject: {speed: 30}}
- {name: Right, Rotateobject: {speed: 30}}
- {name: Mark, MissileTargetUI: {objRef: ., rotationSpeed: 90, listObjToRotate: [/Shown, /Hidden]}}
- {name: Shown}
- {name: Hidden, active: false})");
    frames(1);
    // The starting angle is not known beforehand, so the turn is measured from here.
    const float first = heading("Left");
    EXPECT_NE(first, heading("Right"));
    run(1);
    EXPECT_NEAR(deltaAngle(first, heading("Left")), 30, 1);
    EXPECT_NEAR(at("Shown").euler().z, 90, 4);
    EXPECT_EQ(at("Hidden").euler().z, 0);
}

TEST_F(PropsTest, TimersSwitchAndRemoveObjects) {
    SceneObject& note = build(R"(
- {name: Note, DisableAfter: {disableDelay: 1}}
- {name: Debris, DestroyAfter: {delay: 1}}
- {name: Stager, EnableComponentsInOrder: {delayValue: 0.4, componentsToEnableWithDelay: [/First, /Second]}}
- {name: First, active: false}
- {name: Second, active: false})");
    run(0.6F);
    EXPECT_TRUE(at("First").isActive() && !at("Second").isActive());
    // Switching the note off and on at 0.6 starts its second afresh. It is still there at 1.2,
    // when Debris, due at 1, has gone, and it disappears by 1.8.
    note.setActive(false);
    note.setActive(true);
    run(0.6F);
    EXPECT_TRUE(note.isActive() && at("Second").isActive() && !findObject("Debris"));
    run(0.6F);
    EXPECT_TRUE(!note.isActive() && !findObject("Stager"));
}

TEST_F(PropsTest, TwoMotionsAlternateAndAPatternSlidesOnItsOwnModelAlone) {
    const SceneObject& door = build(R"(
- name: Door
  RotateDelay: {RepeatAfterSeconds: 1}
  TweenAnimation:
    motions: [{id: "1", from: 0, to: [0, 5, 0], seconds: 0.1, playOnEnable: false},
              {id: "2", from: [0, 5, 0], to: 0, seconds: 0.1, playOnEnable: false}]
- {name: Belt, ModelRenderer: {model: course/ring, material: beacon}, AnimatedUVs: {}})");
    run(0.5F);
    // Neither motion plays by itself. RotateDelay starts one each second, and at 0.5, 1.5, 2.5 and
    // 3.5 the short move is long over, so the heights are exact.
    for (const float height : {0.F, 5.F, 0.F, 5.F}) {
        EXPECT_EQ(door.position().y, height);
        run(1);
    }
    // 4.5 seconds have passed, which at half a texture a second gives 2.25. The shared material
    // must stay at 0, or other models using it would slide too.
    EXPECT_NEAR(the<ModelRenderer>().material->textureOffset.x, 2.25F, 0.05F);
    EXPECT_EQ(Asset<Material>::named("beacon")->textureOffset.x, 0);
}

TEST_F(PropsTest, ATimedSplashStartsASecondIn) {
    buildPage(R"(
  - {name: Bar, Widget: {}, Image: {}}
  - {name: Figure, Widget: {}, Text: {}}
  - name: Timer
    SplashSceneHandler: {NextSceneIndex: 0, sceneChangeTime: 3, fillBar: ../Bar, percentageTxt: ../Figure})");
    // The figure already stands at about a third of 3 seconds, so only two seconds remain: 1.9 is
    // too early and 2.1 is enough.
    EXPECT_EQ(widget("Figure").get<Text>()->text, "34%");
    run(1.9F);
    EXPECT_NE(scenes().activeName(), "Boot");
    run(0.2F);
    EXPECT_EQ(scenes().activeName(), "Boot");
}
