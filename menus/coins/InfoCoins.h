#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// The race club's coin balance.
class InfoCoins : public Component {
public:
    static inline Ref<InfoCoins> instance;

    int currentPlayerCoins = 1000;

    /// Reads the coins section of the progression record; false when that was damaged.
    bool InitCoins(const std::string& sData);
    /// Negative to spend. Writes the balance into every `btnCoin` label of the pages.
    void UpdateCoins(int addCoins);
    /// Opens that page while the gate is open; it is for the caller to know what the player can afford.
    void CheckIfTHePlayerCanBuyTheItem(int PageNumber);

private:
    void onCreate() override;
};

}  // namespace QX::Generics
