/*
 * Makes the orders side available to the rest of the game by adding its behaviours, its two
 * animations and three callbacks for the buildings. It must run before a template names one of
 * these behaviours or an animation is played by name. The callbacks look up the live instance on
 * each call, so they can be installed before a board or truck exists and do nothing while there is
 * none.
 */
#include "orders/register.h"

#include <cmath>

#include "buildings/outside_calls.h"
#include "engine/animation.h"
#include "orders/boats.h"
#include "orders/order_board.h"
#include "orders/reward_flight.h"
#include "orders/truck.h"

namespace olv {
namespace {

void registerOrderAnimations() {
  // The find() checks keep an animation already registered under the same name and make a repeated
  // call harmless.
  auto& r = eng::AnimationRegistry::global();
  // A chosen order card bounces once.
  if (!r.find("Oder"))
    r.add("Oder", {0.3, false, [](eng::Node& n, const eng::Pose& b, float t) {
                     // Half a sine wave: the scale is 1 at t = 0, 1.12 at t = 0.5 and back to 1 at
                     // t = 1, so the card ends at its base size.
                     const float k = 1 + 0.12f * std::sin(t * 3.14159265f);
                     n.setScale({b.scale.x * k, b.scale.y * k});
                   }});
  // A loaded boat rocks out from the pier and back.
  if (!r.find("ThuyenDi"))
    r.add("ThuyenDi",
          {3.0, false, [](eng::Node& n, const eng::Pose& b, float t) {
             const float s = std::sin(t * 3.14159265f);
             n.setPosition({b.position.x + 0.8f * s, b.position.y - 0.3f * s, b.position.z});
             // Six half waves make three full swings of up to 4 either way, ending at the base
             // rotation.
             n.setRotation(b.rotation + 4.0f * std::sin(t * 6 * 3.14159265f));
           }});
}

}  // namespace

void registerOrderBehaviours(eng::BehaviourRegistry& r) {
  r.addOnce<RecieveCoin>("RecieveCoin");
  r.addOnce<DialogDonHang>("DialogDonHang");
  r.addOnce<DonHang>("DonHang");
  r.addOnce<UIOrderItem>("UIOrderItem");
  r.addOnce<ControlXe>("ControlXe");
  r.addOnce<XeVang>("XeVang");
  r.addOnce<setOderXe>("setOderXe");
  r.addOnce<BenTau>("BenTau");
  r.addOnce<ControlTHuyen>("ControlTHuyen");
  r.addOnce<Thuyen>("Thuyen");
  r.addOnce<ThuyenCon>("ThuyenCon");
  registerOrderAnimations();
  outside().checkDonHang = [] {
    if (DialogDonHang::instance) DialogDonHang::instance->CheckDonHang();
  };
  outside().openDonHang = [] {
    if (DialogDonHang::instance) DialogDonHang::instance->Open();
  };
  outside().truckFinishNow = [] {
    if (ControlXe::instance) ControlXe::instance->xongnhanh();
  };
}

}  // namespace olv
