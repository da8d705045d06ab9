// Experience, level-up and the level-up dialog.
#include "base/log.h"
#include "base/random.h"
#include "content/game_content.h"
#include "core/localization.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "model/experience.h"
#include "state/game_data.h"
#include "state/store_keys.h"
#include "ui/card_grid.h"
#include "ui/sound.h"
#include "ui/widgets.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {

void Manager::TangKinhNghiem(int i) {
  // A gain on its own (not yet part of a moved action) saves only when it reaches a level.
  if (PlayerInfo* p = GameData::mPlayer()) model::gainExperience(*p, i);
  QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
}

void Manager::hienDialogLenLevel() {
  if (PlayerInfo* p = GameData::mPlayer()) model::reachLevel(*p);
}

void Manager::showLevelReached(int level) {
  if (closeMissionList) closeMissionList();
  if (offerLevelMissions) offerLevelMissions();
  if (DialogLenLV) {
    DialogLenLV->setActive(true);
    ui::setLabelText(DialogLenLV->find("txtLevelNew"), std::to_string(level));
  }
  ui::playSfx("levelup");
  if (!content) return;
  // The first two children are the list's fixed parts. The list of an earlier level goes also
  // when the new level has none, so the dialog never shows another level's unlocks.
  for (size_t k = content->childCount(); k-- > 2;) content->child(k)->destroy();
  if (level >= 32) return;
  const Catalog* c = olv::content();
  if (!c || level < 0 || static_cast<size_t>(level) >= c->manager.mangLVNew.size()) return;
  const auto& items = c->manager.mangLVNew[static_cast<size_t>(level)].items;
  std::vector<eng::Node*> cards;
  for (size_t k = 0; k < items.size(); ++k) {
    eng::Node* item = ui::instantiateUnder(content, obLevel);
    if (!item) continue;
    cards.push_back(item);
    if (eng::Node* icon = item->findChild("icon"))
      if (eng::Sprite* s = icon->sprite()) s->setTexture(items[k].icon);
    eng::Node* text = item->findChild("txt");
    if (items[k].soluong == 0)
      ui::setTranslatedText(text, "New");
    else
      ui::setLabelText(text, std::to_string(items[k].soluong));
  }
  // The cards share the list's row area (its second fixed child), a gap between each.
  const eng::Node* row = content->childCount() > 1 ? content->child(1) : nullptr;
  const eng::Vec2 area = row ? row->rectSize() : content->rectSize();
  const eng::Vec2 at = row ? eng::Vec2{row->position().x, row->position().y} : eng::Vec2{};
  const eng::Vec2 card = cards.empty() ? eng::Vec2{} : cards.front()->rectSize();
  ui::placeCards(cards, ui::planCards(cards.size(), {card.x + 12, card.y}, area, true), at);
}

void Manager::dongDialogLenLv() {
  if (DialogLenLV) DialogLenLV->setActive(false);
  PlayerInfo* p = GameData::mPlayer();
  if (!p) return;
  if (p->mmmItemGetAmount(Items::HuongDan) == tut::kLevelUpClosed)
    SinhBanTayCanvas(ui::find("btnShop"));
  const int level = p->mmmItemGetAmount(Items::Level);
  if (level == 5) {
    if (showRatePanel)
      showRatePanel();
    else if (mGoRate)
      mGoRate->setActive(true);
  } else if (level == 10) {
    if (!host::store().hasKey(keys::withIndex(keys::kLoaihangPrefix, 0)) && olv::content()) {
      const Catalog& c = *olv::content();
      base::Random& r = host::random();
      host::StoreBatch batch(host::store());
      for (int i = 0; i < 5; ++i) {
        const int b = r.range(0, 3);
        int id = 0, qty = 0;
        // A good of that category the player has unlocked (catalog order has level-1 rows).
        auto draw = [&](const auto& rows) {
          if (rows.empty()) return 0;
          for (int tries = 0; tries < 10000; ++tries) {
            const int k = r.range(0, static_cast<int>(rows.size()));
            if (rows[static_cast<size_t>(k)].capmo <= level) return k;
          }
          return 0;
        };
        if (b == 0) {
          id = draw(c.ns.data);
          qty = r.range(10, 20);
        } else if (b == 1) {
          id = draw(c.cln.data);
          qty = r.range(20, 30);
        } else {
          id = draw(c.vn.data);
          qty = r.range(5, 15);
        }
        base::logLine("Manager boat " + std::to_string(i) + " id=" + std::to_string(id));
        keys::setIntKey(keys::withIndex(keys::kLoaihangPrefix, i), b);
        keys::setIntKey(keys::withIndex(keys::kIdhangPrefix, i), id);
        keys::setIntKey(keys::withIndex(keys::kSlhangPrefix, i), qty);
      }
      host::store().flush();
    }
    // The pier opens at every close at level 10; only the cargo requests are made once.
    delayLV10();
  } else if (level > 1) {
    p->isNotifyRequest = true;
    p->isTrackingIosRequest = true;
    if (p->mmmItemGetAmount(Items::HuongDan) > 0) return;
    if (!p->isTrackingIos || !p->isNotifyReady) {
      p->isTrackingIosRequest = true;
      p->isTrackingIos = true;
      p->isNotifyReady = true;
    }
  } else {
    p->isTrackingIosRequest = true;
    p->isTrackingIos = true;
  }
}

void Manager::delayLV10() { startRoutine(delayLV10Routine()); }

eng::Routine Manager::delayLV10Routine() {
  if (enablePier) {
    enablePier();
  } else if (eng::Node* pier = ui::find("BenTau")) {
    // The locked sign is the pier's first child; the boats come out.
    if (eng::Node* sign = pier->child(0)) sign->setActive(false);
    if (eng::Node* look = pier->child(1)) look->setActive(true);
    if (eng::Node* boats = ui::find("ControlThuyen")) boats->setActive(true);
  }
  if (eng::Node* boats = ui::find("ControlThuyen")) {
    eng::Vec3 p = boats->worldPosition();
    MoveCam({p.x, p.y});
  }
  co_await eng::wait(1.0);
  ThongBaoCanvas(QenLanguage::mmmTranslation("Unlocked Pier"));
}

}  // namespace olv
