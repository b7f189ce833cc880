/*
 * Builds small scenes from YAML text and checks the objects, references and event calls that come
 * out of them. The fixture supplies three templates that the scenes take up with `use` or that are
 * instantiated directly. Probe components note their calls in a diary, so a test raises an event
 * first and reads the diary afterwards. The last test feeds in wrong data and compares the error
 * texts.
 */
#include "tests/engine/Probe.h"
#include "tests/support/Near.h"

namespace {

class SceneDataTest : public ProbeTest {
protected:
    SceneDataTest() {
        // turret builds on gun and so has a Barrel child too, while loop uses itself and can never
        // be built. `...$onFire` spreads the caller's list into `fired`, and an empty list adds
        // nothing.
        useAssets({{"templates/gun.yaml", R"(
params: {speed: 5, onFire: []}
name: Gun
Probe: {speed: $speed, other: Barrel}
children:
  - name: Barrel
    Probe:
      mood: Wild
      other: ^
      fired: [^:Probe.Ping, ...$onFire])"},
                   {"templates/turret.yaml", "{params: {at: required}, use: gun, position: $at}"},
                   {"templates/loop.yaml", "children: [{use: loop}]"}});
    }
};

TEST_F(SceneDataTest, TemplatesTakeParametersAndOverrides) {
    // Barrel's `fired` ends up with three calls: the template's ping of its parent, the Lamp call
    // spread in from `onFire`, and the ping of itself that `fired+` appends instead of replacing
    // the list.
    build(R"(
- name: Left
  use: gun
  with: {speed: 9, onFire: [/Lamp:setActive(false)]}
  Barrel/position: [0, 0, 2]
  Barrel/Probe: {tint: "#ff0000 0.5", fired+: [Probe.Ping]}
- name: Lamp)");
    Probe& barrel = probe("Left/Barrel");
    EXPECT_EQ(probe("Left").speed, 9);
    EXPECT_EQ(barrel.mood, Probe::Mood::Wild);
    EXPECT_EQ(barrel.tint, (Color{1, 0, 0, 0.5}));
    EXPECT_TRUE(isNear(barrel.object().position(), {0, 0, 2}));
    barrel.fired.raise();
    EXPECT_EQ(Probe::takeDiary("Ping"), "Left.Ping Barrel.Ping");
    EXPECT_FALSE(at("Lamp").isActive());
}

TEST_F(SceneDataTest, EachRepeatsAnObjectAndPathsFindThem) {
    // `each` over a list makes one turret per element, with $item as the element and $number
    // counting from 1. The inner `each: 3` counts for itself, so Turret 1 holds a Shell 3.
    build(R"(
- name: Fort
  children:
    - name: Turret $number
      use: turret
      with: {at: $item}
      each: [[1, 0, 0], [2, 0, 0]]
      children: [{name: Shell $(number), each: 3}]
- {name: Chief, Probe: {targets: ../Fort/*, other: ~Turret 2/Barrel}})");
    ASSERT_EQ(probe("Chief").targets.size(), 2U);
    EXPECT_TRUE(isNear(probe("Chief").targets[1]->position(), {2, 0, 0}));
    EXPECT_EQ(probe("Chief").other.get(), &probe("Fort/Turret 2/Barrel"));
    EXPECT_TRUE(at("Fort/Turret 1").find("Shell 3"));
}

TEST_F(SceneDataTest, AnEventHandsItsValueToCallsWithoutAnArgument) {
    build(
        "[{name: a, Probe: {changed: [Probe.SetSpeed, /b:Probe.SetSpeed(3), any:Probe.Ping]}}, {name: b, Probe: {}}]");
    // The 7 goes to the call written without an argument, while b's call keeps its own 3. Ping
    // takes no value and is called all the same.
    probe("a").changed.raise(7);
    EXPECT_EQ(probe("a").speed, 7);
    EXPECT_EQ(probe("b").speed, 3);
    EXPECT_EQ(Probe::takeDiary("Ping"), "a.Ping");
}

TEST_F(SceneDataTest, ACopyRepointsInnerReferencesAndKeepsOuterOnes) {
    build(R"(
- use: gun
  Probe: {rows: [{amount: 4, target: Barrel}, {target: /Lamp}], fired: [Probe.Aim(Barrel)]}
- name: Lamp)");
    // The copy is placed inside the very object it is copied from, under its Barrel.
    SceneObject& copy = instantiate(at("Gun"), {.parent = at("Gun/Barrel"), .position = Vec3(0, 5, 0)});
    Probe& gun = *copy.get<Probe>();
    // Raising the copy's event must aim at the copy's own Barrel. The source's `targets` staying
    // empty shows that neither the call nor its argument still points at the source.
    gun.fired.raise();
    EXPECT_EQ(gun.rows[0].amount, 4);
    EXPECT_EQ(gun.rows[0].target, copy.find("Barrel"));
    EXPECT_EQ(gun.rows[1].target.get(), &at("Lamp"));
    EXPECT_EQ(gun.targets, std::vector{copy.find("Barrel")});
    EXPECT_TRUE(probe("Gun").targets.empty());

    SceneObject& fresh = instantiate(Asset<Template>::named("gun"));
    EXPECT_EQ(fresh.find("Barrel")->get<Probe>()->other, fresh.get<Probe>());
}

TEST_F(SceneDataTest, WrongDataIsReportedWithItsLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"Prob: {}", "there is no component named 'Prob'"},
        {"Probe: {sped: 1}", "Probe has no field 'sped'"},
        {"Probe: {speed: fast}", "expected a number, found 'fast'"},
        {"Probe: {speed: -1}", "speed is negative"},
        {"Probe: {speed: $top}", "there is no parameter 'top'"},
        {"Probe: {mood: Sad}", "'Sad' is not one of Calm, Wild"},
        {"Probe: {other: Wing}", "'Wing' leads nowhere from /a: there is no 'Wing'"},
        {"Probe: {shot: cannon}", "there is no template named 'cannon'"},
        {"Probe: {fired: [Probe.Pong]}", "Probe has no method 'Pong'"},
        {"Probe: {fired: [Probe.SetSpeed]}", "SetSpeed needs an argument"},
        {"Probe: {fired: [Probe.Ping(1)]}", "Ping takes no argument"},
        {"position: [1, 2]", "expected 3 numbers"},
        {"layer: Attic", "there is no layer named 'Attic'"},
        {"name: b", "'name' is given twice"},
        {"use: turret", "turret needs the parameter 'at'"},
        {"children: [{use: gun, with: {sped: 1}}]", "gun has no parameter 'sped'"},
        {"Wing/active: false", "'a' has no child 'Wing'"},
    };
    for (const auto& [line, message] : cases) {
        // The wrong text lands on the second line of the scene, hence `test:2:`. A case must
        // therefore fit on one line, and `name: b` is a duplicate because line one already gives a
        // name.
        EXPECT_EQ(buildError(std::string("- name: a\n  ") + line), std::string("test:2: ") + message);
    }
    EXPECT_TRUE(buildError("[{use: loop}]").ends_with("loop.yaml:1: loop contains itself"));
    EXPECT_TRUE(buildError("- a: [1\n- b").starts_with("test:"));
    // Looks at the world after all the failed builds above, so an object left over from any of
    // them shows here.
    EXPECT_TRUE(rootObjects().empty());
}

}  // namespace
