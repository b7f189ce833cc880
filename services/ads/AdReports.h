#pragma once

#include "core/Game.h"
#include "engine/storage/Json.h"
#include "kits/ads/AdNetwork.h"

/// Has analytics hear of the mediator's loads, displays and failures, and both services of its revenue.
void reportAdEvents(AdNetwork& mediator, const Tracked& owner);

/// Sends the attribution service one impression's revenue, in dollars.
void reportAdRevenue(const AdNetwork& network, double revenue, const Json& extras);
