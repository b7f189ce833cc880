/*
 * Leads the player to the coin pages and pays out the reward. The assistant's buttons take page
 * numbers from the one MonetizationManager and the balance from InfoCoins. Nothing here takes the
 * price of a car from the balance; BuyCar only chooses which page to open.
 */
#include "menus/coins/Monetization.h"

#include "core/idioms/Idioms.h"
#include "menus/coins/InfoCoins.h"
#include "menus/pages/Pages.h"
#include "services/ads/DLW_AdsManager.h"

namespace QX::Generics {

namespace {

constexpr int kCarPrice = 1000;
constexpr int kRewardSound = 1;
constexpr float kRewardVolume = 0.5F;

}  // namespace

REGISTER(MonetizationManager) {
    FIELDS(PageDoYouWantToBuyTheItem, PageActionNotAvailable, PageEarnCoins, CoinReward);
}

REGISTER(MonetizationAssitant) {
    FIELDS(noVideo);
    METHODS(BuyCar, carPrice, DisplayPageEarnMoney, earnByVideo, CoinReward, ExitMonetization);
}

void MonetizationManager::checkData() const {
    for (const int page : {PageDoYouWantToBuyTheItem, PageActionNotAvailable, PageEarnCoins})
        checkPageNumber(*this, page);
}

void MonetizationManager::onCreate() {
    keepFirst(instance, *this);
}

void MonetizationManager::EarnCoin() const {
    playSfx(kRewardSound, kRewardVolume);
    InfoCoins::instance->UpdateCoins(CoinReward);
    endPageCustomPart();
    setPlayerAvailable(true);
}

void MonetizationAssitant::BuyCar() {
    InfoCoins& wallet = *InfoCoins::instance;
    // Adding 0 rewrites the labels, so they show the balance that is compared below.
    wallet.UpdateCoins(0);
    // Stored before another page opens; ExitMonetization goes back by the same slot.
    rememberWayBack(CanvasMainMenuManager::kGeneralSlot);
    const MonetizationManager& pages = *MonetizationManager::instance;
    // A balance of 999 leads to PageActionNotAvailable, and exactly 1000 to the question.
    wallet.CheckIfTHePlayerCanBuyTheItem(wallet.currentPlayerCoins < kCarPrice ? pages.PageActionNotAvailable
                                                                               : pages.PageDoYouWantToBuyTheItem);
}

int MonetizationAssitant::carPrice(int /*carID*/) const {
    // Every car costs the same, whatever its number.
    return kCarPrice;
}

void MonetizationAssitant::DisplayPageEarnMoney() {
    if (isGateOpen()) openPage(MonetizationManager::instance->PageEarnCoins);
}

void MonetizationAssitant::earnByVideo() {
    if (!DLW_AdsManager::IsRewardedVideoAvailable()) return noVideo.raise();
    // The callback only opens the page. The coins come when that page calls CoinReward.
    DLW_AdsManager::ShowRewardedVideo({*this, [this] { DisplayPageEarnMoney(); }});
}

void MonetizationAssitant::ExitMonetization() {
    if (MonetizationManager::instance) returnByWayBack(CanvasMainMenuManager::kGeneralSlot, true);
}

}  // namespace QX::Generics
