// The layout check: every text of every template, and the texts the game writes into its dialogs,
// notices and tabs, in each of the twelve languages at 1280x720, 960x720 and the smallest window
// (960x600), each at the interface sizes 100 %, the smallest and the largest, must fit its box at
// no less than its readable size, stay on the art it sits on and inside the window; every panel
// must stay inside the window. Where the art is a frame (a panel, slot, tab, notice, tip or
// bubble), the text as drawn keeps inside the frame's drawn border with a little air at its sides;
// no button of its dialog is drawn over it. A failure names the template (or the game state), the
// label path, the language and the overflow.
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
#include "buildings/dialog_move.h"
#include "buildings/dialog_shop.h"
#include "buildings/houses.h"
#include "buildings/shop_storage.h"
#include "buildings/timer_dialogs.h"
#include "content/game_content.h"
#include "core/localization.h"
#include "engagement/settings.h"
#include "engagement/shortcuts_dialog.h"
#include "engagement/statistics_view.h"
#include "engagement/ui_backups.h"
#include "engine/components.h"
#include "engine/templates.h"
#include "farm/dialog_cho_vat_nuoi_an.h"
#include "farm/dialog_trong_cay_lau_nam.h"
#include "farm/shop_nong_san.h"
#include "farm/yield_rules.h"
#include "host/services.h"
#include "model/statistics.h"
#include "orders/order_board.h"
#include "state/items.h"
#include "state/storage_box.h"
#include "state/store_keys.h"
#include "storage/upgrade_rules.h"
#include "storage/warehouse.h"
#include "support/game_fixture.h"
#include "ui/interface_scale.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/hands_overlay.h"
#include "world/tooltips.h"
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

const eng::Sprite* artOf(const eng::Node& n) {
  const eng::Sprite* s = n.get<eng::Image>();
  return s ? s : n.get<eng::Sprite>();
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A picture with an inside, drawn as a border around it: panels, slots, tabs, notices, tips and
// the talk bubble. Headers, buttons and badges are bars a label sits on as a whole.
bool isFrame(const std::string& t) {
  if (startsWith(t, "ui/panel_header")) return false;
  for (const char* kind :
       {"ui/panel", "ui/slot", "ui/tab", "ui/notice", "ui/tip_panel", "ui/talk_bubble"})
    if (startsWith(t, kind)) return true;
  return false;
}

// The art a label sits on: the nearest ancestor drawing a frame, a button or a header.
const eng::Node* backdropOf(const eng::Node& n) {
  for (const eng::Node* a = n.parent(); a; a = a->parent()) {
    const eng::Sprite* s = artOf(*a);
    if (!s) continue;
    const std::string& t = s->texture();
    if (isFrame(t) || startsWith(t, "ui/btn") || startsWith(t, "ui/panel_header")) return a;
  }
  return nullptr;
}

// The dialog a label belongs to: its nearest panel, else the outermost node under the canvas.
const eng::Node* dialogOf(const eng::Node& n) {
  const eng::Node* top = &n;
  for (const eng::Node* a = n.parent(); a; a = a->parent()) {
    if (const eng::Sprite* s = artOf(*a); s && s->texture() == "ui/panel") return a;
    if (a->parent() && !a->isCanvasRoot() && a->parent()->parent()) top = a;
  }
  return top;
}

bool isAncestor(const eng::Node& a, const eng::Node& n) {
  for (const eng::Node* p = n.parent(); p; p = p->parent())
    if (p == &a) return true;
  return false;
}

// How far from each side, in texture pixels, a frame picture's border reaches in: read along
// the middle row and column over the part of the picture that keeps its size (a nine-slice's
// border, else half the picture), the border ends after the last texel that differs from the
// inside the picture settles to. Premultiplied colours, so a faint edge counts as faint.
struct Insets {
  float left = 0, right = 0, top = 0, bottom = 0;
};
constexpr int kInsideTolerance = 24;  // of 255, per channel

int difference(eng::Color a, eng::Color b) {
  int d = std::abs(a.a - b.a);
  d = std::max(d, std::abs(a.r * a.a - b.r * b.a) / 255);
  d = std::max(d, std::abs(a.g * a.a - b.g * b.a) / 255);
  return std::max(d, std::abs(a.b * a.a - b.b * b.a) / 255);
}

Insets borderOf(eng::RenderBackend& r, const eng::Sprite& s) {
  const std::string& t = s.texture();
  const eng::Vec2 px = r.textureSize(t);
  const int w = static_cast<int>(px.x), h = static_cast<int>(px.y);
  const eng::Sprite::Slice sl = s.slice();
  auto scan = [&](int side, float border) {
    const int half = (side < 2 ? w : h) / 2;
    const int n = std::clamp(sl.any() ? static_cast<int>(border) : half, 0, half);
    auto at = [&](int i) {
      switch (side) {
        case 0:
          return r.texturePixel(t, i, h / 2);
        case 1:
          return r.texturePixel(t, w - 1 - i, h / 2);
        case 2:
          return r.texturePixel(t, w / 2, i);
        default:
          return r.texturePixel(t, w / 2, h - 1 - i);
      }
    };
    const eng::Color inside = at(n);
    int edge = 0;
    for (int i = 0; i < n; ++i)
      if (difference(at(i), inside) > kInsideTolerance) edge = i + 1;
    return static_cast<float>(edge);
  };
  return {scan(0, sl.left), scan(1, sl.right), scan(2, sl.top), scan(3, sl.bottom)};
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
    std::vector<Shown> labels, buttons;
    int index = 0;
    walk(root, everything, false, [&](const eng::Node& n, bool scrolled) {
      ++index;
      const eng::Sprite* art = n.get<eng::Image>();
      if (placed && !scrolled && art && art->texture() == "ui/panel" && n.rectSize().x > 0) {
        eng::RectF px;
        if (art->screenBounds(e_.renderer(), e_.nodeToPx(n), px) && !inside(px, window))
          fail(where, pathOf(n, &root), lang,
               "panel leaves the " + fmt(win.x) + "x" + fmt(win.y) + " window");
      }
      if (n.button() && artOf(n) && artOf(n)->visible() && n.effectiveAlpha() > 0)
        buttons.push_back({&n, drawKey(*artOf(n), index), {}});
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
      const eng::RectF text = l->inkPx(e_.renderer(), e_.nodeToPx(n));
      if (!scrolled || everything) labels.push_back({&n, drawKey(*l, index), text});
      const eng::Node* back = backdropOf(n);
      if (!back) return;
      const eng::Sprite* s = artOf(*back);
      eng::RectF b;
      if (!s->screenBounds(e_.renderer(), e_.nodeToPx(*back), b)) return;
      if (!inside(f.boxPx, b)) {
        fail(where, path, lang,
             "\"" + l->text() + "\" leaves its " + back->name() + " by " +
                 fmt(overflow(f.boxPx, b)) + " px");
      } else if (isFrame(s->texture()) && !eng::isEmpty(text)) {
        // The text keeps clear of the border drawn around it, not only of the picture's edge
        // (the air in the units of its dialog, as drawn).
        air_ = kAirUnits * e_.canvasScale() * fitScaleOf(n);
        const eng::RectF in = insideOf(*back, *s);
        const float h = std::max(in.x + air_ - text.x, text.x + text.w - (in.x + in.w - air_));
        const float v = std::max(in.y - text.y, text.y + text.h - (in.y + in.h));
        if (h > kSlackPx)
          fail(where, path, lang,
               "\"" + l->text() + "\" runs onto the side of " + back->name() + "'s frame by " +
                   fmt(h) + " px (its inside less " + fmt(air_) + " px at each side)");
        if (v > kSlackPx)
          fail(where, path, lang,
               "\"" + l->text() + "\" runs onto the top or bottom of " + back->name() +
                   "'s frame by " + fmt(v) + " px");
      }
    });
    // A button drawn over a label of its own dialog hides what it covers (on what a player sees:
    // a template with every part shown at once overlays states that never meet).
    if (everything) return;
    for (const Shown& t : labels)
      for (const Shown& btn : buttons) {
        if (btn.key <= t.key || isAncestor(*btn.node, *t.node) ||
            !isAncestor(*dialogOf(*t.node), *btn.node))
          continue;
        if (const float px = coveredPx(*btn.node, t.rect); px > 0)
          fail(where, pathOf(*t.node, &root), lang,
               "\"" + t.node->get<eng::Label>()->text() + "\" is covered by " + btn.node->name() +
                   " over " + fmt(px) + " px of its width");
      }
  }

 private:
  static constexpr float kAirUnits = 4;
  // Where a drawable falls in the draw order: layer, order, then the order of the tree.
  struct DrawKey {
    int layer = 0, order = 0, index = 0;
    auto operator<=>(const DrawKey&) const = default;
  };
  struct Shown {
    const eng::Node* node;
    DrawKey key;
    eng::RectF rect;  // where a label's text shows, in output pixels
  };
  static DrawKey drawKey(const eng::Drawable& d, int index) {
    return {d.layerRank(), d.order(), index};
  }

  // The size a dialog is drawn at against the canvas (1 outside dialogs).
  static float fitScaleOf(const eng::Node& n) {
    for (const eng::Node* a = &n; a; a = a->parent())
      if (a->fitsWindow()) return a->fitScale();
    return 1;
  }

  // The inside of a frame's border, in output pixels.
  eng::RectF insideOf(const eng::Node& n, const eng::Sprite& s) {
    eng::RenderBackend& r = e_.renderer();
    const std::string key = s.texture() + "|" + fmt(s.slice().left) + "," + fmt(s.slice().right) +
                            "," + fmt(s.slice().top) + "," + fmt(s.slice().bottom);
    auto it = borders_.find(key);
    if (it == borders_.end()) it = borders_.emplace(key, borderOf(r, s)).first;
    const Insets& t = it->second;
    eng::RectF b;
    s.localBounds(r, b);
    // Texture pixels to the node's units, as the picture is drawn: a nine-slice's border keeps
    // its size (squeezed when the rect is smaller than both), a plain picture stretches.
    const eng::Sprite::Slice sl = s.slice();
    const eng::Vec2 tex = r.textureSize(s.texture());
    auto side = [&](float inset, float border, float other, float length, float texLength) {
      if (!sl.any()) return texLength > 0 ? inset / texLength * length : 0.0f;
      if (border <= 0) return 0.0f;
      const float drawn = border / s.pixelsPerUnit(), both = (border + other) / s.pixelsPerUnit();
      const float squeeze = both > length ? length / both : 1.0f;
      return inset / border * drawn * squeeze;
    };
    const float L = side(t.left, sl.left, sl.right, b.w, tex.x);
    const float R = side(t.right, sl.right, sl.left, b.w, tex.x);
    const float T = side(t.top, sl.top, sl.bottom, b.h, tex.y);
    const float B = side(t.bottom, sl.bottom, sl.top, b.h, tex.y);
    // Node units run up: the bottom border sits at the rect's low y.
    return eng::transformRect(e_.nodeToPx(n), {b.x + L, b.y + B, b.w - L - R, b.h - T - B});
  }

  // How much of a text's width a button's drawn pixels cover (0: none).
  float coveredPx(const eng::Node& btn, const eng::RectF& text) {
    const eng::Sprite* s = artOf(btn);
    eng::RectF b;
    const eng::Affine m = e_.nodeToPx(btn);
    if (!s->screenBounds(e_.renderer(), m, b) || !eng::intersects(b, text)) return 0;
    const float x0 = std::max(b.x, text.x), x1 = std::min(b.x + b.w, text.x + text.w);
    const float y0 = std::max(b.y, text.y), y1 = std::min(b.y + b.h, text.y + text.h);
    const eng::Affine toLocal = m.inverse();
    float covered = 0;
    for (float x = std::floor(x0) + 0.5f; x < x1; x += 1) {
      for (float y = std::floor(y0) + 0.5f; y < y1; y += 1)
        if (s->opaqueAt(e_.renderer(), toLocal.apply({x, y}))) {
          covered += 1;
          break;
        }
    }
    return covered > kSlackPx ? covered : 0;
  }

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
  std::map<std::string, Insets> borders_;
  float air_ = 0;  // kept between a text and the border of its frame, output pixels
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

class LayoutCheck : public GameFixture,
                    public ::testing::WithParamInterface<std::tuple<std::pair<int, int>, int>> {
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

  // Above the scene: every tooltip by the pointer in the window's corners and middle, and the
  // keys dialog as it opens and as it waits for a key.
  void checkHands(Checker& c, const std::string& lang) {
    eng::Node* hands = engine().find("Hands");
    ASSERT_NE(hands, nullptr);
    eng::Node* tip = hands->find("Tooltip");
    eng::Node* text = tip ? tip->find("txt") : nullptr;
    ASSERT_NE(text, nullptr);
    const eng::Vec2 out = engine().camera().outputSize();
    tip->setActive(true);
    for (const std::string& key : olv::tooltipKeys()) {
      text->label()->setText(olv::QenLanguage::mmmTranslation(key));
      for (eng::Vec2 at : {eng::Vec2{1, 1}, eng::Vec2{out.x - 1, 1}, eng::Vec2{1, out.y - 1},
                           eng::Vec2{out.x - 1, out.y - 1}, eng::Vec2{out.x / 2, out.y / 2}}) {
        olv::placeTooltip(*tip, *text, at);
        c.check(*hands, "tooltip " + key, lang, false);
      }
    }
    tip->setActive(false);
    ASSERT_NE(olv::DialogShortcuts::instance, nullptr);
    olv::DialogShortcuts::instance->Open();
    frames(1);
    c.check(*hands, "keys dialog", lang, false);
    tap("DialogShortcuts/dialog/rows/row_zoom-out/btnKey");
    c.check(*hands, "keys dialog waiting for a key", lang, false);
    olv::DialogShortcuts::instance->close();
    frames(1);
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
    // The storage tab, empty, then holding one building of every catalog row, each selected.
    olv::storagebox::write({});
    olv::DialogShop::instance->choonshop(4);
    checkShown(c, "storage tab, empty", lang);
    std::vector<olv::StoredBuilding> box;
    auto store = [&](olv::EmBuildType type, size_t rows) {
      for (size_t k = 0; k < rows; ++k) {
        olv::StoredBuilding b;
        b.record = olv::BuildingID(type, static_cast<int>(k), 0);
        b.record.mLv = 5;
        box.push_back(b);
      }
    };
    store(olv::EmBuildType::Congtrinh, cat.ct.data.size());
    store(olv::EmBuildType::Chuong, cat.vn.data.size());
    store(olv::EmBuildType::CayLauNam, cat.cln.data.size());
    store(olv::EmBuildType::Trangtri, cat.tt.data.size());
    olv::storagebox::write(box);
    olv::ShopStorage::instance->refresh();
    for (size_t k = 0; k < box.size(); ++k) {
      olv::ShopStorage::instance->select(k);
      checkShown(c, "storage tab, building " + std::to_string(k), lang);
    }
    olv::storagebox::write({});
    olv::DialogShop::instance->Close();
    // The move bar's hint line: the instruction and each reason a spot is refused.
    ASSERT_NE(olv::DialogMove::instance, nullptr);
    olv::DialogMove::instance->Open();
    for (auto why : {olv::SpotRefusal::None, olv::SpotRefusal::OffFarm,
                     olv::SpotRefusal::LockedLand, olv::SpotRefusal::Taken}) {
      olv::DialogMove::instance->showRefusal(why);
      checkShown(c, std::string("move bar: ") + olv::DialogMove::hintKey(why), lang);
    }
    olv::DialogMove::CloseBar();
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
    // Each choice of the spend question (three taps come back to the first).
    for (int k = 0; k < 3; ++k) {
      olv::btnSetting::instance->battatConfirmSpend();
      checkShown(c, "settings dialog, spend question choice " + std::to_string(k), lang);
    }
    // The statistics with totals wider than any farm reaches, and the best day.
    olv::model::stats::flush();
    for (const auto& e : olv::keys::storeKeyTable())
      if (e.owner == "statistics")
        host::store().setInt(std::string(e.key), olv::model::stats::kMaxTotal);
    host::store().setInt(olv::keys::kStatBestDay, 2932896);  // 9999-12-31
    ASSERT_NE(olv::UIStatistics::instance, nullptr);
    olv::UIStatistics::instance->Open();
    checkShown(c, "statistics", lang);
    olv::UIStatistics::instance->Close();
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
    // The order board with eight slots: every order's name on a card (each card selected in
    // turn, as the selected one wears the thicker frame) and in the detail panel, then every
    // slot waiting for its next order.
    olv::DialogDonHang* board = olv::DialogDonHang::instance;
    ASSERT_NE(board, nullptr);
    player().mmmItemSet(olv::Items::Level, 31);
    board->Open();
    const auto& orders = cat.manager.mangDH;
    const size_t cards = board->dsDH.size();
    ASSERT_GT(cards, 0u);
    for (size_t first = 0; first < orders.size(); first += cards) {
      for (size_t k = 0; k < cards; ++k) {
        olv::DonHang* card = board->dsDH[k];
        card->iddh = static_cast<int>((first + k) % orders.size());
        card->ganDonHang();
      }
      for (size_t k = 0; k < cards; ++k) {
        board->select(static_cast<int>(k));
        checkShown(c,
                   "order board, orders from " + std::to_string(first) + ", card " +
                       std::to_string(k) + " selected",
                   lang);
      }
    }
    for (olv::DonHang* card : board->dsDH) card->Xoa();
    checkShown(c, "order board, every slot waiting", lang);
    for (olv::DonHang* card : board->dsDH) card->time = 1;
    wait(1.2);
    board->Close();
    // The feeding dialog on each feed, with a full barn of it at the largest capacity.
    olv::DialogChoVatNuoiAn* feeding = olv::DialogChoVatNuoiAn::instance;
    ASSERT_NE(feeding, nullptr);
    const int capacity =
        olv::PlayerInfo::kStartingCapacity + olv::kMaxUpgradeLevel * olv::Barn::kCapacityPerUpgrade;
    player().succhuamax = capacity;
    feeding->Open("", nullptr);
    for (int k = 0; k < olv::DialogChoVatNuoiAn::kFeeds; ++k) {
      player().mBaseItemNhamay.mmmItemNodeSet(olv::feedOf(k), capacity);
      feeding->chonThucAn(k);
      checkShown(c, "feeding dialog, feed " + std::to_string(k), lang);
    }
    feeding->dong();
    // The crop's and the orchard's timer dialogs with their fertiliser panels open.
    ASSERT_NE(olv::DialogXemTime::instance, nullptr);
    auto growing = std::make_shared<olv::BuildingID>(olv::EmBuildType::Congtrinh, 0, 0);
    growing->timeTrong = olv::QenSystem::mTimeSystem + 600;
    olv::DialogXemTime::instance->Open(0, "", growing);
    frames(1);
    tap("DialogXemTime/bg/btnPhanBon");
    checkShown(c, "crop timer with its fertiliser", lang);
    olv::DialogXemTime::instance->Close();
    ASSERT_NE(olv::DialogTrongCayLauNam::instance, nullptr);
    olv::DialogTrongCayLauNam::instance->Open("", 0, nullptr);
    frames(1);
    tap("DialogTrongCayLauNam/bg/btnPhanBon");
    checkShown(c, "orchard timer with its fertiliser", lang);
    olv::DialogTrongCayLauNam::instance->Close();
    checkHands(c, lang);
    // Every notice, one at a time.
    for (const std::string& key : noticeKeys()) {
      manager().ThongBaoCanvas(olv::QenLanguage::mmmTranslation(key));
      checkShown(c, "notice " + key, lang);
      wait(1.2);
    }
  }
};

TEST_P(LayoutCheck, EveryTextFitsItsBoxInEveryLanguage) {
  const auto [size, scale] = GetParam();
  std::tie(width, height) = size;
  boot();
  // Where the window holds less than the largest size, the check runs at what it holds.
  olv::ui::setInterfaceScale(scale);
  frames(1);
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

std::string sizeName(const ::testing::TestParamInfo<LayoutCheck::ParamType>& info) {
  const std::pair<int, int> size = std::get<0>(info.param);
  return std::to_string(size.first) + "x" + std::to_string(size.second) + "_at_" +
         std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LayoutCheck,
    ::testing::Combine(
        ::testing::Values(std::pair{1280, 720}, std::pair{960, 720}, std::pair{960, 600}),
        ::testing::Values(100, olv::ui::kScaleSteps[0],
                          olv::ui::kScaleSteps[std::size(olv::ui::kScaleSteps) - 1])),
    sizeName);

}  // namespace
}  // namespace olvtest
