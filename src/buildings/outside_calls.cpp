/*
 * Holds the one shared table of view hooks that building code calls through outside(). defaults()
 * fills each hook with a working stand-by, so callers invoke them without testing for empty, and a
 * view replaces a hook by assigning to the table.
 */
#include "buildings/outside_calls.h"

#include "engine/audio.h"
#include "engine/engine.h"

namespace olv {
namespace {

void playEffect(const char* clip) {
  if (auto* e = eng::Engine::current())
    if (auto* a = e->audio()) a->play(eng::AudioChannel::Effects, clip, false);
}

OutsideCalls defaults() {
  // A hook added to the struct needs a default here too: calling an empty std::function throws.
  OutsideCalls c;
  c.checkDonHang = [] {};
  c.openDonHang = [] {};
  c.upgradeChon = [](const std::string&, int, int, int) {};
  c.upgradeOpen = [](BuildingID&) {};
  c.openDialogKho = [] {};
  c.closeDialogKho = [] {};
  // onFail runs inside this call, before it returns, and the reward handler is dropped.
  c.showRewardAds = [](std::function<void()> onFail, std::function<void()>) {
    if (onFail) onFail();
  };
  c.soundXayNha = [] { playEffect("sfx/build"); };
  c.soundNhaMoi = [] { playEffect("sfx/new_building"); };
  c.soundClick = [] { playEffect("sfx/click"); };
  c.soundThuHoach = [] { playEffect("sfx/harvest"); };
  c.soundVatnuoi = [](int id) { playEffect(("sfx/animal_" + std::to_string(id)).c_str()); };
  c.truckFinishNow = [] {};
  c.showInterstitial = [](std::function<void()> onClosed) {
    if (onClosed) onClosed();
  };
  return c;
}

}  // namespace

OutsideCalls& outside() {
  static OutsideCalls calls = defaults();
  return calls;
}

void resetOutsideCalls() { outside() = defaults(); }

}  // namespace olv
