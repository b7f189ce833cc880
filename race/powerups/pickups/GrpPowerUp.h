#pragma once

#include "core/Game.h"
#include "core/modes/PowerUpsList.h"

namespace QX::Generics {

/// A rule by which a computer pilot chooses among pickups; it answers with one of them, or with none.
template <class T>
struct IPowerSelection {
    virtual ~IPowerSelection() = default;
    virtual Ref<SceneObject> PowerUpSelectionRules(T choice) = 0;
};

/// A group of pickups on the track. It chooses the one that an approaching computer pilot flies to.
class GrpPowerUp : public Component, public IPowerSelection<PowerUpsList> {
public:
    struct LookAtPowerUp {
        Ref<SceneObject> powerUpToLookAT;
        /// No pilot is heading for it.
        bool b_PowerUpAvailable = true;
    };

    struct PowerUpObjRules {
        Ref<SceneObject> objSelectionsRules;
        /// For a group's own rules: 0 shield, 1 repair, 2 mine, 3 machine gun, 4 missile.
        int ID = 0;
    };

    static constexpr int kNotForced = -1;

    std::vector<LookAtPowerUp> listLookAtPowerUp;
    /// The index of the pickup that every pilot is sent to.
    int forcePowerUp = kNotForced;
    /// Asked in order.
    std::vector<PowerUpObjRules> objSelectionRulesList;
    /// The checkpoint after which a pilot's detour begins.
    Ref<SceneObject> objInsertAfter;

    /// Empty when the pilot keeps its course.
    Ref<SceneObject> SelectAPowerUp(int VehicleNumber);
    Ref<SceneObject> PowerUpSelectionRules(PowerUpsList choice) override;
    bool IsPowerUpAvailable(int index) const;
    bool IsAiInFrontOffPlayers(int powerUpID, int index, int vehicleNumber) const;
    void markAvailable(const SceneObject& pickup);

    void checkData() const override;

private:
    void onFirstRun() override;
    bool gives(int index, int powerUp) const;

    std::vector<Ref<IPowerSelection<PowerUpsList>>> powerSelections;
};

/// Spreads the pickups among its children across the course, low and high in turn, and lists them in its group.
class PickupRow : public Component {
public:
    /// From one pickup to the next, sideways.
    float spacing = 12;
    float low = -8;
    float high = 10;

private:
    void onCreate() override;
};

}  // namespace QX::Generics
