#pragma once

#include <string_view>

#include "race/powerups/PowerUpsSystem.h"
#include "tools/drive/pilot/Objectives.h"

namespace drive {

/// What scripts and reports call a power-up id, and the other way round. An unknown word is a `Failure`.
std::string_view powerUpWord(int powerUp);
int powerUpNamed(std::string_view word);
/// False for a gun or missiles without a target.
bool isWorthUsing(const QX::Generics::PowerUpsSystem& system);

/// Flies a race as `fly` does, but swerves for pickups and uses what it holds when that is worth it.
class CombatObjectives : public Objectives {
public:
    struct Orders {
        /// The one kind to go for, which it then keeps unless `usesIt`. Without it, any kind is collected and used.
        std::optional<int> collectOnly;
        /// Ends the flight before the race is over.
        std::function<bool()> isDone;
        /// Uses the kind gone for as any kind is used, rather than keeping it.
        bool usesIt = false;
    };

    explicit CombatObjectives(Orders orders);

    bool isOver() const override;
    std::optional<Vec3> aim(const QX::VYR::AirplaneController& aircraft) override;
    void operate(Hands& hands, const QX::VYR::AirplaneController& aircraft) override;

private:
    std::optional<Vec3> pickupAhead(const QX::VYR::AirplaneController& aircraft) const;

    Orders orders_;
    std::unique_ptr<Objectives> race_;
    std::vector<Ref<QX::Generics::PowerUpsItems>> pickups_;
    /// By player.
    std::array<bool, 2> isPressing_{};
};

}  // namespace drive
