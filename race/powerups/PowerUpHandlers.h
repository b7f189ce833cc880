#pragma once

#include "core/Game.h"

// What a component implements to take part in a vehicle's power-up system. See docs/power-ups.md.
namespace QX::Generics {

class PowerUpsItems;
class PowerUpsSystem;

/// The power-up ids. Higher ones belong to added handlers.
struct PowerUpId {
    static constexpr int kNone = 0;
    static constexpr int kRepair = 1;
    static constexpr int kMachineGun = 2;
    static constexpr int kShield = 3;
    static constexpr int kBooster = 4;
    static constexpr int kMine = 5;
    static constexpr int kMissile = 6;
};

struct PUInfo {
    PowerUpsSystem& powerUpsSystem;
    /// A power-up id.
    int ID;
};

struct PUAllowChange {
    PowerUpsSystem& powerUpsSystem;
    /// The pickup that is being touched.
    PowerUpsItems& powerUpsItems;
    /// A rule number.
    int ID;
};

/// Once at init, for a player's vehicle.
template <class T>
struct IPUSystemUIInit {
    virtual ~IPUSystemUIInit() = default;
    virtual void InitPowerUpUI(T info) = 0;
};

/// Once at init.
template <class T>
struct IPowerUpSystemInit {
    virtual ~IPowerUpSystemInit() = default;
    virtual void InitPowerUp(T info) = 0;
};

/// At each pickup and explosion.
template <class T>
struct IPUSystemDisable {
    virtual ~IPUSystemDisable() = default;
    virtual void DisablePowerUp(T info) = 0;
};

/// Each frame, while a computer pilot holds the power-up.
template <class T>
struct IPUSysUpdateAI {
    virtual ~IPUSysUpdateAI() = default;
    virtual void AIUpdatePowerUp(T info) = 0;
};

/// Each frame, while a player holds the power-up.
template <class T>
struct IPUSysUpdateplayer {
    virtual ~IPUSysUpdateplayer() = default;
    virtual void PlayerUpdatePowerUp(T info) = 0;
};

/// As the power-up is taken.
template <class T>
struct IPUSysOnTriggerEnter {
    virtual ~IPUSysOnTriggerEnter() = default;
    virtual void OnTriggerEnterPowerUp(T info) = 0;
};

/// At each contact with a pickup: whether it may replace what is held.
template <class T>
struct IPUAllowToChangePU {
    virtual ~IPUAllowToChangePU() = default;
    virtual bool AllowToChangePowerUp(T change) = 0;
};

/// A component that can stand in all seven lists. By default it has nothing to set up, clear away or allow.
class PowerUpHandler : public Component,
                       public IPowerUpSystemInit<PUInfo>,
                       public IPUSystemUIInit<PUInfo>,
                       public IPUSystemDisable<PUInfo>,
                       public IPUSysUpdateplayer<PUInfo>,
                       public IPUSysOnTriggerEnter<PUInfo>,
                       public IPUAllowToChangePU<PUAllowChange>,
                       public IPUSysUpdateAI<PUInfo> {
public:
    void InitPowerUp(PUInfo /*info*/) override {}
    void InitPowerUpUI(PUInfo /*info*/) override {}
    void DisablePowerUp(PUInfo /*info*/) override {}
    bool AllowToChangePowerUp(PUAllowChange /*change*/) override { return false; }
};

}  // namespace QX::Generics
