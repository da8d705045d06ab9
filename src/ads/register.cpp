/*
 * Adds the ad behaviours to the registry; each string must stay equal to the name its class
 * returns from typeName() or declares there.
 */
#include "ads/register.h"

#include "ads/ad_services.h"
#include "ads/ad_views.h"
#include "ads/reward_offers.h"

namespace olv {

void registerAdsBehaviours(eng::BehaviourRegistry& r) {
  r.addOnce<AdsServices>("AdsServices");
  r.addOnce<HouseAdOverlay>("HouseAdOverlay");
  r.addOnce<QenAdBtn>("QenAdBtn");
  r.addOnce<UIShopMoney>("UIShopMoney");
  r.addOnce<UIShopCoin>("UIShopCoin");
  r.addOnce<DialogXemVideo>("DialogXemVideo");
}

}  // namespace olv
