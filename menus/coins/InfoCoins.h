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
    /// Negative to spend.
    void UpdateCoins(int addCoins);

private:
    void onCreate() override;
};

}  // namespace QX::Generics
