/*
 * Registers the names of the advertisement formats with the engine's reflection.
 */
#include "kits/ads/AdNetwork.h"

namespace kits {

REGISTER_ENUM(AdFormat, Banner, MediumRectangle, Interstitial, Rewarded, RewardedInterstitial, AppOpen);

}  // namespace kits
