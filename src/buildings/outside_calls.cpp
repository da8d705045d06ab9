#include "buildings/outside_calls.h"

#include "content/game_content.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "model/missions.h"
#include "state/game_data.h"

namespace olv {
namespace {

void playEffect(const char* clip) {
  if (auto* e = eng::Engine::current())
    if (auto* a = e->audio()) a->play(eng::AudioChannel::Effects, clip, false);
}

void countMission(model::missions::Goal goal, const std::string& kind, int id, int amount) {
  const PlayerInfo* p = GameData::mPlayer();
  const Catalog* c = content();
  if (p && c) model::missions::count(*p, *c, goal, kind, id, amount);
}

OutsideCalls defaults() {
  using model::missions::Goal;
  OutsideCalls c;
  c.checknvXaydung = [](int id, const std::string& kind) {
    countMission(Goal::Build, kind, id, 1);
  };
  c.checknvnangcap = [](int id, const std::string& kind) {
    countMission(Goal::Upgrade, kind, id, 1);
  };
  c.checknvThuHoach = [](int id, const std::string& loai, int amount) {
    countMission(Goal::Harvest, loai, id, amount);
  };
  c.checkDonHang = [] {};
  c.openDonHang = [] {};
  c.upgradeChon = [](const std::string&, int, int, int) {};
  c.upgradeOpen = [](BuildingID&) {};
  c.openDialogKho = [] {};
  c.closeDialogKho = [] {};
  c.showRewardAds = [](std::function<void()> onFail, std::function<void()>) {
    if (onFail) onFail();
  };
  c.soundXayNha = [] { playEffect("sfx/build"); };
  c.soundNhaMoi = [] { playEffect("sfx/new_building"); };
  c.soundClick = [] { playEffect("sfx/click"); };
  c.soundThuHoach = [] { playEffect("sfx/harvest"); };
  c.soundVatnuoi = [](int id) { playEffect(("sfx/animal_" + std::to_string(id)).c_str()); };
  c.truckFinishNow = [] {};
  c.checknvmodat = [] { countMission(Goal::OpenLand, "", 0, 1); };
  c.checknvSanXuat = [](int id, int amount) { countMission(Goal::Produce, "", id, amount); };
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
