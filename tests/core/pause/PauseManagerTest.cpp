/*
 * Checks that a pause runs the calls listed in its own entry of listOfPause, and that resuming
 * undoes just what that pause did. The scenes are built from text, with the calls written as data,
 * and PauseGame and UnpauseGame are then called with the entry's number. What the listed calls did
 * is read from the particles, the animator and the active state of two plain objects.
 */
#include "core/pause/PauseManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "tests/support/WorldTest.h"

using namespace QX::Generics;

using PauseManagerTest = WorldTest;

TEST_F(PauseManagerTest, ResumingRestartsOnlyTheParticlesThatThePauseHeld) {
    build(R"(
- {name: Smoke, ParticleSystem: {}, Animator: {}}
- {name: Confetti, ParticleSystem: {}, IgnorePause: {}}
- {name: Idle, ParticleSystem: {playOnEnable: false}}
- PauseManager:
    listOfPause:
      - m_Pause: [PauseManager.PauseParticle(true), PauseManager.PauseChangeAnimatorSpeed(0)]
        m_Unpause: [PauseManager.PauseParticle(false), PauseManager.PauseChangeAnimatorSpeed(1)])");
    const auto particles = [](const char* name) { return at(name).get<ParticleSystem>(); };
    // The smoke has to be playing before the pause, or there would be nothing for it to hold.
    frames();
    the<PauseManager>().PauseGame(0);
    EXPECT_TRUE(particles("Smoke")->isPaused());
    EXPECT_FALSE(particles("Confetti")->isPaused());
    EXPECT_EQ(the<Animator>().speed, 0);
    the<PauseManager>().UnpauseGame(0);
    EXPECT_TRUE(particles("Smoke")->isPlaying());
    // This system was not playing when the pause came, so a resume that simply started all
    // particles would fail here.
    EXPECT_FALSE(particles("Idle")->isPlaying());
}

TEST_F(PauseManagerTest, APauseTellsItsNumberFirstAndRunsOnlyItsOwnPair) {
    PauseManager& pause = *build(R"(
- PauseManager:
    listOfPause:
      - {m_Pause: [/First:setActive(false)], m_Unpause: [/First:setActive(true)]}
      - {m_Pause: [/Second:setActive(false)], m_Unpause: [/Second:setActive(true)]}
- {name: First}
- {name: Second})")
                               .get<PauseManager>();
    frames();
    // The second value is true if Second was already inactive when the event came. An expected {1,
    // false} therefore means that listeners hear the number before the pair's calls run.
    std::vector<std::pair<int, bool>> heard;  // the number, and whether its pair had run yet
    pause.OnPause.subscribe(pause, [&](int number) { heard.emplace_back(number, !at("Second").isActive()); });
    pause.PauseGame(1);
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{1, false}}));
    // Pair 0 would have switched First off; its staying active shows that pair 1 alone ran.
    EXPECT_TRUE(at("First").isActive());
    EXPECT_FALSE(at("Second").isActive());
    pause.UnpauseGame(1);
    EXPECT_TRUE(at("Second").isActive());
}
