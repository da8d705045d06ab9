// The layout check: every text of every template, and the texts the game writes into its dialogs,
// notices and tabs, in each of the twelve languages at 1280x720, 960x720 and the smallest window
// (960x600), must fit its box at no less than its readable size, stay on the art it sits on and
// inside the window; every panel must stay inside the window. A failure names the template (or
// the game state), the label path, the language and the overflow.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/service_behaviours.h"
#include "buildings/dialog_shop.h"
#include "content/game_content.h"
#include "core/localization.h"
#include "engagement/settings.h"
#include "engagement/ui_backups.h"
#include "engine/components.h"
#include "engine/templates.h"
#include "farm/shop_nong_san.h"
#include "host/services.h"
#include "state/items.h"
#include "storage/warehouse.h"
#include "support/game_fixture.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/tutorial_steps.h"

namespace olvtest {
namespace {

constexpr const char* kLanguages[] = {"en", "vn", "id", "in", "es", "it",
                                      "tr", "ru", "fr", "de", "jp", "cn"};
constexpr float kSlackPx = 1.0f;

std::string fmt(float v) {
  std::ostringstream s;
  s.precision(1);
  s << std::fixed << v;
  return s.str();
}

std::string pathOf(const eng::Node& n, const eng::Node* stop) {
  std::string p = n.name();
  for (const eng::Node* a = n.parent(); a && a != stop && a->parent(); a = a->parent())
    p = a->name() + "/" + p;
  return p;
}

bool inside(const eng::RectF& in, const eng::RectF& out) {
  return in.x >= out.x - kSlackPx && in.y >= out.y - kSlackPx &&
         in.x + in.w <= out.x + out.w + kSlackPx && in.y + in.h <= out.y + out.h + kSlackPx;
}

// The art a label sits on: the nearest ancestor drawing a panel, slot, button, tab, header or
// notice picture.
const eng::Node* backdropOf(const eng::Node& n) {
  for (const eng::Node* a = n.parent(); a; a = a->parent()) {
    const eng::Sprite* s = a->get<eng::Image>();
    if (!s) s = a->get<eng::Sprite>();
    if (!s) continue;
    const std::string& t = s->texture();
    for (const char* kind : {"ui/panel", "ui/slot", "ui/btn", "ui/tab", "ui/notice"})
      if (t.rfind(kind, 0) == 0) return a;
  }
  return nullptr;
}

class Checker {
 public:
  Checker(eng::Engine& e, std::vector<std::string>& out) : e_(e), out_(out) {}

  // Every label under root (all of it when everything is true, else what a player sees).
  void check(const eng::Node& root, const std::string& where, const std::string& lang,
             bool everything) {
    const eng::Vec2 win = e_.renderer().outputSize();
    const eng::RectF window{0, 0, win.x, win.y};
    // Where dialogs stand is the game's to say, so the window is only checked on what a player
    // sees; what scrolls is clipped to its view.
    const bool placed = !everything;
    walk(root, everything, false, [&](const eng::Node& n, bool scrolled) {
      const eng::Sprite* art = n.get<eng::Image>();
      if (placed && !scrolled && art && art->texture() == "ui/panel" && n.rectSize().x > 0) {
        eng::RectF px;
        if (art->screenBounds(e_.renderer(), e_.nodeToPx(n), px) && !inside(px, window))
          fail(where, pathOf(n, &root), lang,
               "panel leaves the " + fmt(win.x) + "x" + fmt(win.y) + " window");
      }
      const eng::Label* l = n.get<eng::Label>();
      if (!l || l->text().empty()) return;
      const eng::Label::Fitted f = l->fitted(e_.renderer(), e_.nodeToPx(n));
      const std::string path = pathOf(n, &root);
      if (!f.fit.readable)
        fail(where, path, lang,
             "\"" + l->text() + "\" needs " + fmt(f.fit.sizePx) + " px (readable from " +
                 fmt(std::round(f.minPx)) + "): extent " + fmt(f.fit.extent.x) + "x" +
                 fmt(f.fit.extent.y) + " in a box of " + fmt(f.boxPx.w) + "x" + fmt(f.boxPx.h));
      if (placed && !scrolled && !inside(f.boxPx, window))
        fail(where, path, lang, "\"" + l->text() + "\" lies outside the window");
      if (const eng::Node* back = backdropOf(n)) {
        eng::RectF b;
        const eng::Sprite* s = back->get<eng::Image>();
        if (!s) s = back->get<eng::Sprite>();
        if (s->screenBounds(e_.renderer(), e_.nodeToPx(*back), b) && !inside(f.boxPx, b))
          fail(where, path, lang,
               "\"" + l->text() + "\" leaves its " + back->name() + " by " +
                   fmt(overflow(f.boxPx, b)) + " px");
      }
    });
  }

 private:
  static float overflow(const eng::RectF& in, const eng::RectF& out) {
    return std::max(
        {out.x - in.x, out.y - in.y, in.x + in.w - out.x - out.w, in.y + in.h - out.y - out.h});
  }
  void walk(const eng::Node& n, bool everything, bool scrolled,
            const std::function<void(const eng::Node&, bool)>& fn) {
    if (!everything && !n.activeSelf()) return;
    if (!everything && n.scale().x == 0) return;
    fn(n, scrolled);
    scrolled = scrolled || n.get<eng::ScrollView>() != nullptr;
    for (size_t i = 0; i < n.childCount(); ++i) walk(*n.child(i), everything, scrolled, fn);
  }
  void fail(const std::string& where, const std::string& path, const std::string& lang,
            const std::string& what) {
    // One line per label and language: the first state that shows the fault names it.
    const std::string key = path + " [" + lang + "]" + what.substr(what.rfind("\" ") + 1, 12);
    if (seen_.emplace(key, true).second)
      out_.push_back(where + ": " + path + " [" + lang + "]: " + what);
  }
  eng::Engine& e_;
  std::vector<std::string>& out_;
  std::map<std::string, bool> seen_;
};

// Translates the labels of a detached template as QenUILanguage would.
void translate(eng::Node& n) {
  for (const auto& c : n.components())
    if (auto* q = dynamic_cast<olv::QenUILanguageBehaviour*>(c.get())) {
      const std::string key = q->logic().mKey;
      eng::Node* target = &n;
      if (eng::Label* l = target->get<eng::Label>(); l && !key.empty())
        l->setText(olv::QenLanguage::mmmTranslation(key));
    }
  for (size_t i = 0; i < n.childCount(); ++i) translate(*n.child(i));
}

std::vector<std::string> noticeKeys() {
  // The first block of keys.txt: the notices and short texts the game's code shows.
  std::ifstream f(std::string(OLV_ASSET_DIR) + "/lg/keys.txt");
  std::vector<std::string> keys;
  std::string line;
  bool started = false;
  while (std::getline(f, line)) {
    if (line.rfind("# notices", 0) == 0) {
      started = true;
      continue;
    }
    if (!started) continue;
    if (line.rfind("#", 0) == 0) break;
    if (!line.empty()) keys.push_back(line);
  }
  return keys;
}

class LayoutCheck : public GameFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  std::vector<std::string> problems;

  void setLanguage(const std::string& code) {
    player().mLanguage = code;
    if (olv::QenLanguage::mIns) olv::QenLanguage::mIns->mmmLanguageChange(code);
    frames(1);
  }

  // Every template the library holds, each node active (every state at once), static texts
  // translated.
  void checkTemplates(Checker& c, const std::string& lang) {
    eng::TemplateLibrary& lib = app->templates();
    for (const std::string& id : lib.ids()) {
      if (id.rfind("scenes/farm", 0) == 0 || id.rfind("objects/", 0) == 0 ||
          id.rfind("map/", 0) == 0)
        continue;
      auto tree = lib.instantiate(id);
      if (!tree) continue;
      auto canvas = std::make_unique<eng::Node>("canvas");
      const bool ui = !tree->isCanvasRoot();
      if (ui) {
        canvas->setCanvas(true);
        canvas->setRectSize({1280, 720});
      }
      eng::Node* root = canvas->addChild(std::move(tree));
      translate(*root);
      // A part hidden by a scale of 0 is checked as it shows, at its full size.
      root->walk([](eng::Node& n) {
        if (n.scale().x == 0 || n.scale().y == 0) n.setScale({1, 1});
      });
      c.check(*root, id, lang, true);
    }
  }

  void checkShown(Checker& c, const std::string& where, const std::string& lang) {
    frames(2);
    eng::Node* root = engine().scene() ? &engine().scene()->root() : nullptr;
    ASSERT_NE(root, nullptr);
    c.check(*root, where, lang, false);
  }

  void checkGameStates(Checker& c, const std::string& lang) {
    const olv::Catalog& cat = *olv::content();
    checkShown(c, "farm HUD", lang);
    // The build shop: each tab, each offer, decoration and exchange amount selected.
    olv::DialogShop::instance->Open();
    for (int tab = 0; tab < 4; ++tab) {
      olv::DialogShop::instance->choonshop(tab);
      checkShown(c, "shop tab " + std::to_string(tab), lang);
    }
    olv::DialogShop::instance->choonshop(0);
    for (olv::ItemBuild* row : olv::ShopBuild::instance->mangSelect) {
      row->tapRow();
      checkShown(c, "shop offer " + std::to_string(row->STT), lang);
    }
    olv::DialogShop::instance->choonshop(1);
    if (olv::ShopNongSan::instance)
      for (int k = 0; k < olv::ShopNongSan::kCrops + olv::ShopNongSan::kFruits; ++k) {
        olv::ShopNongSan::instance->selectItem(k);
        checkShown(c, "produce shop entry " + std::to_string(k), lang);
      }
    olv::DialogShop::instance->choonshop(2);
    for (size_t k = 0; k < cat.tt.data.size(); ++k) {
      olv::ShopDeco::instance->selectDeco(static_cast<int>(k));
      checkShown(c, "decoration " + std::to_string(k), lang);
    }
    olv::DialogShop::instance->choonshop(3);
    for (const auto& o : cat.shop.shopBank) {
      olv::ShopBank::instance->SelectUSD(o.usd);
      checkShown(c, "exchange " + std::to_string(o.usd), lang);
    }
    olv::DialogShop::instance->Close();
    // The question before a coin spend, with a price wider than any the game asks.
    ASSERT_NE(olv::DialogConfirmSpend::instance, nullptr);
    olv::DialogConfirmSpend::instance->Open(99999, [] {});
    checkShown(c, "spend question", lang);
    olv::DialogConfirmSpend::instance->Close();
    // The level-up dialog with the unlock list of every level that has one.
    for (int level = 2; level < 32; ++level) {
      player().mmmItemSet(olv::Items::Level, level);
      manager().hienDialogLenLevel();
      checkShown(c, "level-up dialog at level " + std::to_string(level), lang);
    }
    if (manager().DialogLenLV) manager().DialogLenLV->setActive(false);
    // The warehouse holding one of every good, each selected, then in its cooldown.
    for (size_t k = 0; k < cat.ns.data.size(); ++k)
      player().mBaseItemNongSan.mmmItemNodeSet(static_cast<int>(k), 3);
    for (size_t k = 0; k < cat.cln.data.size(); ++k)
      player().mBaseItemQua.mmmItemNodeSet(static_cast<int>(k), 3);
    for (size_t k = 0; k < cat.vn.data.size(); ++k)
      player().mBaseItemVatNuoi.mmmItemNodeSet(static_cast<int>(k), 3);
    for (size_t k = 0; k < cat.manager.mangTenSPNhaMay.size(); ++k)
      player().mBaseItemNhamay.mmmItemNodeSet(static_cast<int>(k), 3);
    olv::DialogKho* kho = olv::DialogKho::instance;
    ASSERT_NE(kho, nullptr);
    kho->OpenDialogKho();
    const auto rows = kho->arrDialogKhoItem;
    for (olv::DialogKhoItem* r : rows) {
      kho->SelectItem(r->mID, r->mLoai, r->mSTT);
      checkShown(c, "warehouse " + r->mLoai + " " + std::to_string(r->mID), lang);
    }
    player().mTimeKho = olv::QenSystem::mTimeSystem + 600;
    kho->OpenDialogKho();
    checkShown(c, "warehouse in its sale cooldown", lang);
    player().mTimeKho = 0;
    kho->CloseDialogKho();
    // The settings dialog, a backup's note, the farm's copies (one of them damaged) and the
    // question before a restore.
    olv::btnSetting::instance->Open();
    checkShown(c, "settings dialog", lang);
    olv::btnSetting::instance->close();
    olv::UIBackups* backups = olv::UIBackups::instance;
    ASSERT_NE(backups, nullptr);
    backups->backUp();
    checkShown(c, "backup written", lang);
    std::ofstream(olv::backups::folder(host::services().dataDir) + "/daily-2026-12-20-080000.json")
        << "{";
    backups->open();
    ASSERT_GE(backups->copies.size(), 2u);
    checkShown(c, "copies of the farm", lang);
    backups->ask(0);
    checkShown(c, "question before a restore", lang);
    backups->close();
    // The newest copy offered at start, for a damaged store and for a store without a farm.
    for (bool damaged : {true, false}) {
      backups->offer({damaged, backups->copies[0]});
      checkShown(c, damaged ? "copy offered for a damaged farm" : "copy offered for no farm", lang);
      backups->close();
    }
    // Every notice, one at a time.
    for (const std::string& key : noticeKeys()) {
      manager().ThongBaoCanvas(olv::QenLanguage::mmmTranslation(key));
      checkShown(c, "notice " + key, lang);
      wait(1.2);
    }
  }
};

TEST_P(LayoutCheck, EveryTextFitsItsBoxInEveryLanguage) {
  std::tie(width, height) = GetParam();
  boot();
  // Past the tutorial, so every dialog opens as a player's would.
  player().mmmItemSet(olv::Items::HuongDan, 0);
  player().mmmItemSet(olv::Items::Usd, 9999999);
  Checker c(engine(), problems);
  for (const char* lang : kLanguages) {
    setLanguage(lang);
    checkTemplates(c, lang);
    checkGameStates(c, lang);
  }
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " layout problems:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutCheck,
                         ::testing::Values(std::pair{1280, 720}, std::pair{960, 720},
                                           std::pair{960, 600}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace olvtest
