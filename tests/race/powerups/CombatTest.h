#pragma once

#include "race/laps/LapCounterAndPosition.h"
#include "race/powerups/PowerUpsSystemAssistant.h"
#include "race/powerups/pickups/PowerUpsItems.h"
#include "tests/support/WorldTest.h"
#include "vehicles/damage/VehicleDamage.h"

using namespace QX::Generics;

/// A race on a long, empty straight along +z, with the player's camera and HUD. Racer 0 is the player.
class CombatTest : public WorldTest {
protected:
    static constexpr int kPlayer = 0;

    /// Returns with everyone at full speed, far apart and free to use what they are given.
    void SetUp() override;

    static SceneObject& body(int racer);
    static PowerUpsSystem& system(int racer = kPlayer) { return *body(racer).get<PowerUpsSystem>(); }
    static PowerUpsSystemAssistant& weapons(int racer = kPlayer) { return *body(racer).get<PowerUpsSystemAssistant>(); }
    static VehicleDamage& damage(int racer = kPlayer) { return *body(racer).get<VehicleDamage>(); }
    static int lifeLost(int racer) { return damage(racer).refLifePoints - damage(racer).lifePoints; }
    static bool isShown(const std::string& path);

    /// A pickup that is where that racer is.
    PowerUpsItems& pickupAt(int racer, int powerUp);
    /// Lets the racer fly through one.
    void give(int racer, int powerUp);
    /// Puts a racer on the player's line, that far ahead.
    static void putAhead(int racer, float metres, float aside = 0);
    static void holdKey(bool held);
    static void pressKey();
    static void pauseFor(float seconds);
};
