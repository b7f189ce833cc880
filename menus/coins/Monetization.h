#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// The numbers of the coin pages, and what the page that gives coins pays.
class MonetizationManager : public Component {
public:
    static inline Ref<MonetizationManager> instance;

    int PageDoYouWantToBuyTheItem = 4;
    int PageActionNotAvailable = 5;
    int PageEarnCoins = 6;
    int CoinReward = 300;

    /// Ends the page's custom part.
    void EarnCoin() const;
    void checkData() const override;

private:
    void onCreate() override;
};

/// The buttons and events that lead to the coin pages and back.
class MonetizationAssitant : public Component {
public:
    void BuyCar();
    int carPrice(int carID) const;
    void DisplayPageEarnMoney();
    /// Opens the page that gives coins once a rewarded video has been watched, or raises `noVideo`.
    void earnByVideo();
    void CoinReward() { MonetizationManager::instance->EarnCoin(); }
    void ExitMonetization();

    SceneEvent<> noVideo;
};

}  // namespace QX::Generics
